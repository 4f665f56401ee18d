#include "platform/scene/scene_object.h"

#include <deque>
#include <stdexcept>

#include "platform/scene/registry.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/world.h"

namespace {

constexpr size_t kMaxLayers = 32;

std::deque<std::string>& LayerNames() {
    static std::deque<std::string> names = {"Default"};
    return names;
}

}  // namespace

int Layers::Index(std::string_view name) {
    auto& names = LayerNames();
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) {
        if (names.size() == kMaxLayers) throw std::length_error("too many layers");
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

const std::string& Layers::Name(int index) {
    return LayerNames().at(index);
}

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = TreeBuilder::NewObject(std::move(name), parent.Get());
    object.RefreshActive();
    return object;
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& parent) const {
    return TreeBuilder::Copy(*this, parent.Get());
}

void SceneObject::Destroy() {
    if (std::exchange(mDestroyPending, true)) return;
    World::Get().AtFrameEnd([object = Ref<SceneObject>(this)] { World::Get().TearDown({object}); });
}

void SceneObject::MakePersistent() {
    MoveTo(nullptr, &World::Get().Persistent());
}

std::string SceneObject::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> changed;
    SpreadActive(changed);
    World::Get().Refresh(changed);
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& changed) {
    const bool active = mActiveSelf && !mHeld && (!mParent || mParent->mActiveInHierarchy);
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    for (const auto& component : mComponents) changed.emplace_back(*component);
    for (const auto& child : mChildren) child->SpreadActive(changed);
}

void SceneObject::SetLayer(int layer) {
    mLayer = layer;
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const auto& child : mChildren) child->SetLayerWithChildren(layer);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return mParent ? mParent->mChildren : mScene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    mParent = nullptr;
    mScene = nullptr;
    return self;
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene) {
    if (parent == mParent && scene == mScene) return;
    if (!GetScene()) return;  // already torn down
    if (parent && parent->IsUnder(*this)) throw std::logic_error("cannot move " + Path() + " under itself");
    std::unique_ptr<SceneObject> self = Detach();
    mParent = parent;
    mScene = scene;
    Siblings().push_back(std::move(self));
    InvalidateWorldMatrix();
    RefreshActive();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent) {
    MoveTo(parent.Get(), parent ? nullptr : GetScene());
}

void SceneObject::SetParentKeepingWorld(const Ref<SceneObject>& parent) {
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = mParent ? mParent->WorldScale() : kOne;
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
}

void SceneObject::ResetLocalTransform() {
    mLocalPosition = kZero;
    mLocalRotation = kNoRotation;
    SetLocalScale(kOne);
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    const auto rest = [&](SceneObject* next) {
        return next && first.size() < path.size() ? next->Find(path.substr(first.size() + 1)) : Ref<SceneObject>(next);
    };
    if (first == ".") return rest(const_cast<SceneObject*>(this));
    if (first == "..") return rest(mParent);
    for (const auto& child : mChildren) {
        if (child->mName != first) continue;
        if (const auto found = rest(child.get())) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view name) const {
    std::vector<const SceneObject*> queue = {this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->mChildren) {
            if (child->mName == name) return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

void SceneObject::InvalidateWorldMatrix() {
    // A stale matrix has only stale ones below it.
    if (std::exchange(mWorldMatrixStale, true)) return;
    for (const auto& child : mChildren) child->InvalidateWorldMatrix();
}

void SceneObject::SetLocalPosition(Vector3 position) {
    mLocalPosition = position;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    mLocalRotation = rotation;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    mLocalScale = scale;
    InvalidateWorldMatrix();
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (mWorldMatrixStale) {
        Matrix4 local = glm::mat4_cast(mLocalRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= mLocalScale[axis];
        local[3] = Vector4(mLocalPosition, 1);
        mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
        mWorldMatrixStale = false;
    }
    return mWorldMatrix;
}

Quaternion SceneObject::Rotation() const {
    return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation;
}
Vector3 SceneObject::WorldScale() const {
    return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    if (mParent) point = mParent->WorldToLocal(point);
    point = glm::inverse(mLocalRotation) * (point - mLocalPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = mLocalScale[axis] == 0 ? 0 : point[axis] / mLocalScale[axis];
    return point;
}

void SceneObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    component->mObject = this;
    component->mHooks = hooks;
    if (const ComponentKind kind = component->Kind()) mKinded.push_back({component.get(), kind});
    mComponents.push_back(std::move(component));
    if (mActiveInHierarchy) World::Get().Refresh(std::vector{Ref<Component>(*mComponents.back())});
}

bool SceneObject::Send(std::string_view handler, const HandlerArgs& args) {
    if (!mActiveInHierarchy) return false;
    bool handled = false;
    for (const auto& component : GetComponents<Component>()) {
        if (component) handled |= CallHandler(*component, handler, args);
    }
    return handled;
}

bool SceneObject::SendUp(std::string_view handler, const HandlerArgs& args) {
    const Ref<SceneObject> parent = mParent;
    const bool handled = Send(handler, args);
    return (parent && parent->SendUp(handler, args)) || handled;
}
