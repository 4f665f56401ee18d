// The base of every behaviour that sits on a scene object. Including this gives all that a component's header needs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/enum_names.h"
#include "platform/core/fields.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/scene/handlers.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

/// A class that templates name, or that has `FIELDS` or `HANDLERS`, puts `REGISTER_COMPONENT` in its source file.
/// A hook that throws is logged, and the frame goes on. An override calls its base's hook itself.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet there in the constructor.
    Ref<SceneObject> Object() const { return mObject; }
    const std::string& Name() const { return mObject->Name(); }
    /// Activates or deactivates the component's object.
    void SetActive(bool active) { mObject->SetActive(active); }
    template <class T>
    Ref<T> GetComponent() const {
        return mObject->GetComponent<T>();
    }

    /// Read once, when it is added to its object.
    virtual ComponentKind Kind() const { return 0; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return mEnabled && mObject->IsActiveInHierarchy(); }
    /// Removes this one component at the frame's end.
    void DestroyComponent();

    /// Runs the first step at once. On an inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(RoutineBase&& routine);
    void StopAllRoutines();

    /// Once, when the object is first active, with every authored field set. Also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to the objects that go with this one still hold.
    virtual void OnDestroy() {}
    /// The application goes to the background or comes back. Always in pairs.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// A clip, or anything else that writes fields by name, has changed some.
    virtual void OnFieldsChanged() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* mObject = nullptr;
    std::vector<RoutineHandle> mRoutines;
    /// The ended routines are swept out of the list once it has grown to this, so that a component that runs many at
    /// once pays for each start once, not once for every routine that it runs.
    size_t mRoutinesSweptAt = 0;
    FrameHooks mHooks = 0, mListedHooks = 0;
    bool mEnabled = true, mCreated = false, mRunning = false, mStarted = false, mDestroyed = false;
};

template <class T>
Ref<T> SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    const Ref<T> added(component.get());
    Attach(std::move(component), FrameHooksOf<T, Component>());
    return added;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : mComponents) {
        if (dynamic_cast<T*>(component.get())) return Ref<Component>(*component).As<T>();
    }
    return {};
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : mComponents) {
        if (dynamic_cast<T*>(component.get())) found.push_back(Ref<Component>(*component).As<T>());
    }
}
