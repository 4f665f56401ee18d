#include "lobby/spine_element.h"

#include "platform/anim/clip_player.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uSpineElement);

void uSpineElement::Pause() {
    if (const auto player = Object()->GetComponentInChildren<ClipPlayer>()) player->Stop();
}
