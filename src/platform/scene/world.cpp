#include "platform/scene/world.h"

#include "platform/scene/scenes.h"

World& World::Get() {
    static World world;
    return world;
}

World::World()
    : mHookLists{{kFixedStepHook, &Component::OnFixedStep, {}},
                 {kUpdateHook, &Component::OnUpdate, {}},
                 {kLateUpdateHook, &Component::OnLateUpdate, {}}} {
    AddScene("");
    AddScene("");
}

Scene& World::AddScene(std::string name) {
    return *mScenes.emplace_back(new Scene{std::move(name), {}});
}

void World::UnloadScene(Scene& scene) {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : scene.roots) roots.emplace_back(*root);
    TearDown(roots);
    if (!scene.roots.empty()) return UnloadScene(scene);
    if (&scene != &Current()) std::erase_if(mScenes, [&](const auto& each) { return each.get() == &scene; });
}

void World::TearDownRoots(size_t firstScene) {
    // Closing hooks may make new objects, which go in the next round.
    for (std::vector<Ref<SceneObject>> roots;; roots.clear()) {
        for (size_t i = firstScene; i < mScenes.size(); ++i) {
            for (const auto& root : mScenes[i]->roots) roots.emplace_back(*root);
        }
        if (roots.empty()) break;
        TearDown(roots);
    }
    mScenes.resize(2);
    Current().name.clear();
}

void World::UnloadAll() {
    TearDownRoots(1);
}

void World::Clear() {
    mFrameEndSteps.clear();
    UnloadAll();
    TearDownRoots(0);
    mFrameEndSteps.clear();
    EndFrame();
}

void World::Run(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        EngineLog::CurrentException(component.mObject->Path());
    }
}

void World::Create(Component& component) {
    if (component.mCreated || component.mDestroyed || !component.mObject->mActiveInHierarchy) return;
    component.mCreated = true;
    Run(component, &Component::OnCreate);
}

void World::Refresh(const std::vector<Ref<Component>>& components) {
    for (const auto& component : components) {
        if (component && !component->mObject->mActiveInHierarchy) component->StopAllRoutines();
    }
    for (const auto& component : components) {
        if (component) Create(*component);
    }
    for (const auto& component : components) {
        if (component) Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    const bool running = component.mCreated && !component.mDestroyed && component.IsActiveAndEnabled();
    if (running == component.mRunning) return;
    component.mRunning = running;
    if (running) {
        if (!component.mStarted) mStarting.emplace_back(component);
        for (HookList& list : mHookLists) {
            if (component.mHooks & ~component.mListedHooks & list.hook) list.components.emplace_back(component);
        }
        component.mListedHooks = component.mHooks;
    }
    Run(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunStarts() {
    for (size_t i = 0; i < mStarting.size(); ++i) {
        Component* component = mStarting[i].Get();
        if (!component || !component->mRunning || component->mStarted) continue;
        component->mStarted = true;
        Run(*component, &Component::OnStart);
    }
    mStarting.clear();
}

void World::RunHook(FrameHooks hook) {
    HookList& list = *std::ranges::find(mHookLists, hook, &HookList::hook);
    bool anyIdle = false;
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (!component || !component->mRunning) {
            anyIdle = true;
        } else if (component->mStarted) {
            Run(*component, list.call);
        }
    }
    if (!anyIdle) return;
    std::erase_if(list.components, [hook](const Ref<Component>& component) {
        if (component && !component->mRunning) component->mListedHooks &= ~hook;
        return !component || !component->mRunning;
    });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    for (const auto& component : Scenes::FindComponents<Component>()) {
        try {
            if (component && component->mCreated) hook(*component);
        } catch (...) {
            EngineLog::CurrentException(component ? component->mObject->Path() : "");
        }
    }
}

void World::Close(Component& component) {
    if (std::exchange(component.mDestroyed, true)) return;
    Get().Refresh(component);
    component.StopAllRoutines();
    if (component.mCreated) Run(component, &Component::OnDestroy);
}

void World::Expire(SceneObject& object) {
    for (const auto& component : object.mComponents) component->ExpireRefs();
    for (const auto& child : object.mChildren) Expire(*child);
    object.ExpireRefs();
}

void World::TearDown(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
        if (!object) continue;
        object->mHeld = object->mDestroyPending = true;
        object->RefreshActive();
    }
    for (const auto& object : objects) {
        if (!object) continue;
        for (const auto& component : object->GetComponentsInChildren<Component>(Search::WithInactive)) {
            if (component) Close(*component);
        }
    }
    for (const auto& object : objects) {
        if (!object) continue;
        mDeadObjects.push_back(object->Detach());
        Expire(*mDeadObjects.back());
    }
}

void World::TearDown(Component& component) {
    Close(component);
    component.ExpireRefs();
    std::erase_if(component.mObject->mKinded,
                  [&](const KindedComponent& kinded) { return kinded.component == &component; });
    auto& siblings = component.mObject->mComponents;
    const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    mDeadComponents.push_back(std::move(*found));
    siblings.erase(found);
}

void World::EndFrame() {
    while (!mFrameEndSteps.empty()) {
        for (const auto& step : std::exchange(mFrameEndSteps, {})) step();
    }
    std::exchange(mDeadComponents, {});
    std::exchange(mDeadObjects, {});
}
