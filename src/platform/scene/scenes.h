// Loading and unloading scenes, and searches over everything loaded.
#pragma once

#include "platform/scene/assets.h"
#include "platform/scene/component.h"

enum class LoadMode {
    /// Every object that is not persistent is destroyed first.
    Single,
    Additive
};

/// A load or unload under way. `co_await` waits for it.
class SceneLoad {
public:
    bool IsDone() const { return *mStatus != Status::Pending; }
    /// The scene was missing or faulty. That was logged, and nothing has changed.
    bool Failed() const { return *mStatus == Status::Failed; }
    float Progress() const { return IsDone() ? 1 : 0; }
    Wait operator co_await() const {
        return Until([load = *this] { return load.IsDone(); });
    }

private:
    friend class Scenes;
    enum class Status { Pending, Done, Failed };
    std::shared_ptr<Status> mStatus = std::make_shared<Status>(Status::Pending);
};

/// A scene is named by its file: resources/scenes/NAME.xml, or by name or path in an open bundle.
class Scenes {
public:
    /// Happens at the end of the frame.
    static SceneLoad Load(std::string path, LoadMode mode = LoadMode::Single);
    static SceneLoad Unload(std::string name);
    /// Happens in the call. False as for `SceneLoad::Failed`.
    static bool LoadNow(std::string_view path, LoadMode mode = LoadMode::Single);

    static bool Exists(std::string_view path);
    static bool IsLoaded(std::string_view name);
    /// The scene that was last loaded singly. New top-level objects belong to it.
    static const std::string& CurrentName();

    /// The top-level objects of every scene, the persistent ones first.
    static std::vector<Ref<SceneObject>> Roots();
    /// The same without allocating, for walks that change nothing.
    static void ForEachRoot(const std::function<void(SceneObject&)>& visit);
    static Ref<SceneObject> FindRoot(std::string_view name, Search search = Search::ActiveOnly);
    /// The first object anywhere with that name, or whose path ends so; a leading "/" starts at the top level.
    static Ref<SceneObject> Find(std::string_view path, Search search = Search::ActiveOnly);

    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        Ref<T> found;
        ForEachRoot([&](SceneObject& root) {
            if (!found && root.Matches(search)) found = root.GetComponentInChildren<T>(search);
        });
        return found;
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        ForEachRoot([&](SceneObject& root) {
            if (!root.Matches(search)) return;
            for (auto& component : root.GetComponentsInChildren<T>(search)) found.push_back(component);
        });
        return found;
    }
};
