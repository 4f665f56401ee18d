/*
 * Creates template copies under a parent and resets their position and scale, writing failures to
 * the log instead of throwing.
 */
#include "frame/attach.h"

#include "frame/log/debug.h"
#include "platform/scene/templates.h"

void AttachTo(SceneObject& object, const Ref<SceneObject>& parent) {
    // Skipped for a copy that was already created under its parent.
    if (object.Parent() != parent) object.SetParent(parent);
    object.SetLocalPosition(kZero);
    object.SetLocalScale(kOne);
}

Ref<SceneObject> InstantiateUnder(std::string_view path, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Instantiate(path, parent);
    if (object) {
        AttachTo(*object, parent);
    } else {
        Debug::LogError(Format("### Error : Cannot load template : {0}", path));
    }
    return object;
}

void DiscardLacking(SceneObject& object, std::string_view componentName) {
    Debug::LogError(Format("### Error : {0} has no {1}", object.Name(), componentName));
    // Switched off first, so it is inactive even if destruction takes effect later.
    object.SetActive(false);
    object.Destroy();
}
