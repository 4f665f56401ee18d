// A named node of a scene's tree, with a transform and components. Include "component.h" to use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/scene/handlers.h"

class Component;
struct Scene;

/// Named layers, for camera and ray masks. A name gets its number when it is first used; "Default" is 0.
class Layers {
public:
    static constexpr uint32_t kAll = ~0u;
    static int Index(std::string_view name);
    static const std::string& Name(int index);
    static uint32_t Mask(std::string_view name) { return 1u << Index(name); }

    /// A widget on such a layer is drawn as if it were on its parent's: the layer decides only whether it is touched.
    static void MakeTouchOnly(std::string_view name) { sTouchOnly |= Mask(name); }
    static bool IsTouchOnly(int index) { return (sTouchOnly >> index & 1) != 0; }

private:
    static inline uint32_t sTouchOnly = 0;
};

/// Which of the per-frame hooks a component overrides, so that the others cost nothing.
using FrameHooks = uint8_t;
inline constexpr FrameHooks kFixedStepHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;

template <class T, class Base>
constexpr FrameHooks FrameHooksOf() {
    using Inherited = void (Base::*)();
    return (requires {
               { &T::OnFixedStep } -> std::same_as<Inherited>;
           } ? 0 : kFixedStepHook) | (requires {
               { &T::OnUpdate } -> std::same_as<Inherited>;
           } ? 0 : kUpdateHook) | (requires {
               { &T::OnLateUpdate } -> std::same_as<Inherited>;
           } ? 0 : kLateUpdateHook);
}

/// A small number by which walks that run every frame find a component without a cast: 0 for most components. The
/// layers above the scene give the numbers their meaning.
using ComponentKind = uint8_t;

/// A component that has a kind, and that kind.
struct KindedComponent {
    Component* component;
    ComponentKind kind;
};

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, WithInactive };

class SceneObject final : public Tracked {
public:
    /// A new, active, empty object under `parent` (on its layer), or at the top of the current scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    /// A copy of this object and its children as they are now: transforms, flags and every listed field.
    /// References inside the copied tree point into the copy. It keeps the local transform.
    Ref<SceneObject> Clone(const Ref<SceneObject>& parent = {}) const;
    /// Destroys it with its children at the frame's end. Until then it stays fully usable.
    void Destroy();
    bool IsDestroyPending() const { return mDestroyPending; }
    /// Moves it to the top level and lets it survive scene changes.
    void MakePersistent();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// "Root/Child/Name".
    std::string Path() const;

    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    /// Hooks run at once, children included. Deactivating ends the routines hosted here and below.
    void SetActive(bool active);

    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    // The tree

    Ref<SceneObject> Parent() const { return mParent; }
    /// Moves it to the end of the parent's children (none: the top level), keeping its local transform.
    void SetParent(const Ref<SceneObject>& parent);
    void SetParentKeepingWorld(const Ref<SceneObject>& parent);
    /// Position zero, no rotation, scale one.
    void ResetLocalTransform();
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Empty when out of range.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// A child by name or by a path such as "Body/Text" or "../Title", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest object of that name anywhere below, active or not.
    Ref<SceneObject> FindBelow(std::string_view name) const;

    // The transform

    Vector3 LocalPosition() const { return mLocalPosition; }
    Quaternion LocalRotation() const { return mLocalRotation; }
    Vector3 LocalEuler() const { return ToEuler(mLocalRotation); }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Faces a world point; stays as it is when it stands on it.
    void LookAt(Vector3 point);
    const Matrix4& WorldMatrix() const;
    Vector3 LocalToWorld(Vector3 point) const { return WorldMatrix() * Vector4(point, 1); }
    /// Zero under a scale of zero.
    Vector3 WorldToLocal(Vector3 point) const;

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    /// Here or above, active or not.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !mParent ? found : mParent->GetComponentInParents<T>();
    }
    /// Here or below, depth first. `ActiveOnly` passes over children that are switched off themselves.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) {
            if ((*child)->Matches(search)) found = (*child)->GetComponentInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectComponentsInChildren(found, search);
        return found;
    }
    bool Matches(Search search) const { return mActiveSelf || search == Search::WithInactive; }

    /// For walks that change nothing and must not allocate.
    const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return mChildren; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return mComponents; }
    /// The components that have a kind, enabled or not, in the order of `OwnedComponents`.
    const std::vector<KindedComponent>& KindedComponents() const { return mKinded; }

    // Messages

    /// Calls the handler of that name on each component that lists one, if the object is active.
    /// Tells whether there was any.
    bool Send(std::string_view handler, const HandlerArgs& args = {});
    /// The same here and on every ancestor.
    bool SendUp(std::string_view handler, const HandlerArgs& args = {});

private:
    friend class Component;
    friend class World;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, Scene* scene);
    Scene* GetScene() const { return mParent ? mParent->GetScene() : mScene; }
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& changed);
    void InvalidateWorldMatrix();
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const;
    template <class T>
    void CollectComponentsInChildren(std::vector<Ref<T>>& found, Search search) const {
        CollectComponents(found);
        for (const auto& child : mChildren) {
            if (child->Matches(search)) child->CollectComponentsInChildren(found, search);
        }
    }

    std::string mName;
    SceneObject* mParent = nullptr;
    /// Set on top-level objects only.
    Scene* mScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<KindedComponent> mKinded;
    Vector3 mLocalPosition = kZero;
    Quaternion mLocalRotation = kNoRotation;
    Vector3 mLocalScale = kOne;
    mutable Matrix4 mWorldMatrix{1};
    mutable bool mWorldMatrixStale = true;
    int mLayer = 0;
    bool mActiveSelf = true, mActiveInHierarchy = false;
    /// Keeps it inactive while it is being built or torn down.
    bool mHeld = false;
    bool mDestroyPending = false;
};
