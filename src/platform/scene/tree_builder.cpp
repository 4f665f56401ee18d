#include "platform/scene/tree_builder.h"

#include <unordered_map>

#include "platform/core/text.h"
#include "platform/core/type_name.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace {

bool IsObjectAttribute(std::string_view key) {
    return key == "name" || key == "at" || key == "rotate" || key == "scale" || key == "active" || key == "layer";
}

template <class T>
T ReadAttribute(const XmlNode& node, std::string_view key, T value, SceneObject& object) {
    try {
        if (const std::string* text = node.Attribute(key)) ReadFieldText(*text, value, {object});
    } catch (const std::invalid_argument& error) {
        node.Fail(Format("{0}: {1}", key, error.what()));
    }
    return value;
}

}  // namespace

SceneObject& TreeBuilder::NewObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->mParent = parent;
    object->mScene = parent ? nullptr : &World::Get().Current();
    object->mLayer = parent ? parent->mLayer : 0;
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

TreeBuilder::TreeBuilder(SceneObject& root) : mRoot(&root) {
    root.mHeld = true;
}

TreeBuilder::TreeBuilder(const XmlNode& blueprint, SceneObject* parent, std::vector<std::string>* unbound)
    : TreeBuilder(NewObject("", parent)) {
    Build(*mRoot, blueprint);
    Bind(*mRoot, blueprint, unbound);
}

TreeBuilder::~TreeBuilder() {
    if (mRoot) mRoot->Detach();
}

void TreeBuilder::Build(SceneObject& object, const XmlNode& node) {
    object.mName = node.AttributeOr("name");
    object.mLocalPosition = ReadAttribute(node, "at", kZero, object);
    object.mLocalScale = ReadAttribute(node, "scale", kOne, object);
    object.mActiveSelf = ReadAttribute(node, "active", true, object);
    if (const std::string* turn = node.Attribute("rotate")) {
        const auto flat = ParseFloat(*turn);
        object.mLocalRotation = FromEuler(flat ? Vector3(0, 0, *flat) : ReadAttribute(node, "rotate", kZero, object));
    }
    if (const std::string* layer = node.Attribute("layer")) object.mLayer = Layers::Index(*layer);

    for (const XmlNode& child : node.children) {
        if (child.name == "object") {
            Build(NewObject("", &object), child);
            continue;
        }
        const ComponentType* type = ComponentType::Find(child.name);
        if (!type || !type->create) child.Fail(Format("<{0}> is no known component or element", child.name));
        object.Attach(type->create(), type->hooks);
        object.mComponents.back()->SetEnabled(ReadAttribute(child, "enabled", true, object));
    }
}

void TreeBuilder::Bind(SceneObject& object, const XmlNode& node, std::vector<std::string>* unbound) const {
    // An attribute of the object that is not its own goes to every component with a field of that name.
    std::vector<bool> taken(node.attributes.size());
    size_t nextChild = 0, nextComponent = 0;
    for (const XmlNode& child : node.children) {
        if (child.name == "object") {
            Bind(*object.mChildren[nextChild++], child, unbound);
            continue;
        }
        const std::vector<Field> fields = ListFields(*object.mComponents[nextComponent++]);
        XmlNode settings = child;
        settings.RemoveAttribute("enabled");
        for (size_t i = 0; i < taken.size(); ++i) {
            const auto& [key, value] = node.attributes[i];
            if (IsObjectAttribute(key) ||
                std::ranges::none_of(fields, [&](const Field& field) { return field.IsCalled(key); }))
                continue;
            settings.SetAttribute(key, value);
            settings.origin = node.origin;
            taken[i] = true;
        }
        BindFields(fields, settings, {object, mRoot, unbound});
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        const std::string& key = node.attributes[i].first;
        if (!taken[i] && !IsObjectAttribute(key))
            node.Fail(Format("nothing on \"{0}\" takes \"{1}\"", object.mName, key));
    }
}

Ref<SceneObject> TreeBuilder::Release() {
    const Ref<SceneObject> root = std::exchange(mRoot, nullptr);
    root->mHeld = false;
    root->RefreshActive();
    return root;
}

void TreeBuilder::ReleaseAsScene(const std::function<Scene&()>& prepare) {
    const std::unique_ptr<SceneObject> holder = std::exchange(mRoot, nullptr)->Detach();
    Scene& scene = prepare();
    std::vector<Ref<Component>> components;
    for (auto& root : holder->mChildren) {
        root->mParent = nullptr;
        root->mScene = &scene;
        root->SpreadActive(components);
        scene.roots.push_back(std::move(root));
    }
    World::Get().Refresh(components);
}

Ref<SceneObject> TreeBuilder::Copy(const SceneObject& source, SceneObject* parent) {
    TreeBuilder builder(NewObject("", parent));
    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;

    const auto copyTree = [&](const auto& self, const SceneObject& from, SceneObject& to) -> void {
        copies[&from] = &to;
        to.mName = from.mName;
        to.mLocalPosition = from.mLocalPosition;
        to.mLocalRotation = from.mLocalRotation;
        to.mLocalScale = from.mLocalScale;
        to.mLayer = from.mLayer;
        to.mActiveSelf = from.mActiveSelf;
        for (const auto& owned : from.mComponents) {
            Component& original = *owned;
            const ComponentType* type = ComponentType::Of(original);
            if (!type || !type->create)
                throw std::logic_error("cannot copy an unregistered " + TypeName(typeid(original)));
            to.Attach(type->create(), type->hooks);
            Component& copy = *to.mComponents.back();
            copy.SetEnabled(original.IsEnabled());
            copies[&original] = &copy;
            components.emplace_back(&original, &copy);
        }
        for (const auto& child : from.mChildren) {
            if (child.get() != builder.mRoot) self(self, *child, NewObject("", &to));
        }
    };
    copyTree(copyTree, source, *builder.mRoot);

    const CopyMap map = [&copies](const Tracked* original) {
        const auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    };
    for (const auto& [original, copy] : components) {
        const std::vector<Field> from = ListFields(*original), to = ListFields(*copy);
        for (size_t i = 0; i < to.size(); ++i) to[i].operations->copy(to[i].address, from[i].address, map);
    }
    return builder.Release();
}
