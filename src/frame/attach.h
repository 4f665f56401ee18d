// Puts a new copy of a template in its place.
#pragma once

#include "platform/core/type_name.h"
#include "platform/scene/component.h"

/// At the parent's origin, at scale one.
void AttachTo(SceneObject& object, const Ref<SceneObject>& parent);

/// Instantiates a built-in template and attaches it. A missing one is logged and gives nothing.
Ref<SceneObject> InstantiateUnder(std::string_view path, const Ref<SceneObject>& parent);

/// Logs what the copy lacks and destroys it.
void DiscardLacking(SceneObject& object, std::string_view componentName);

/// The same, giving the component on its root. Without one the copy is discarded.
template <class T>
Ref<T> InstantiateUnder(std::string_view path, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = InstantiateUnder(path, parent);
    if (!object) return {};
    const Ref<T> component = object->GetComponent<T>();
    if (!component) DiscardLacking(*object, TypeName<T>());
    return component;
}
