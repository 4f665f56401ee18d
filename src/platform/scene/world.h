// Owns the loaded scenes and runs the components' hooks. Only the engine layer uses it.
#pragma once

#include "platform/scene/component.h"

struct Scene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

class World {
public:
    static World& Get();

    /// The persistent objects' scene, the current scene, then the additive ones.
    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return mScenes; }
    Scene& Persistent() { return *mScenes[0]; }
    Scene& Current() { return *mScenes[1]; }
    Scene& AddScene(std::string name);
    void UnloadScene(Scene& scene);
    /// Leaves the persistent objects and an empty current scene.
    void UnloadAll();

    void RunStarts();
    void RunHook(FrameHooks hook);
    /// For every component that has been created, enabled or not, on an active object.
    void Broadcast(const std::function<void(Component&)>& hook);
    void AtFrameEnd(std::function<void()> step) { mFrameEndSteps.push_back(std::move(step)); }
    /// Carries out the frame's destructions and scene loads.
    void EndFrame();
    void Clear();

    /// Brings components' hooks in line with their flags: first every creation, then every enable or disable.
    void Refresh(const std::vector<Ref<Component>>& components);
    void Refresh(Component& component);
    /// Runs the closing hooks and empties all references now. The memory goes at the frame's end.
    void TearDown(const std::vector<Ref<SceneObject>>& objects);
    void TearDown(Component& component);

private:
    struct HookList {
        FrameHooks hook;
        void (Component::*call)();
        std::vector<Ref<Component>> components;
    };

    World();
    static void Run(Component& component, void (Component::*hook)());
    static void Create(Component& component);
    static void Close(Component& component);
    static void Expire(SceneObject& object);
    void TearDownRoots(size_t firstScene);

    std::vector<std::unique_ptr<Scene>> mScenes;
    HookList mHookLists[3];
    std::vector<Ref<Component>> mStarting;
    std::vector<std::function<void()>> mFrameEndSteps;
    std::vector<std::unique_ptr<SceneObject>> mDeadObjects;
    std::vector<std::unique_ptr<Component>> mDeadComponents;
};
