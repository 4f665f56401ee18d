/*
 * Controls one illustration: its tint and opacity, its place among the markers, and the pausing of
 * its clip and effects. `OnCreate` collects the parts that the other methods work on.
 */
#include "lobby/spine_element.h"

#include "frame/log/debug.h"
#include "frame/widgets/effect_control_ex.h"
#include "platform/anim/clip_player.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uSpineElement);

void uSpineElement::OnCreate() {
    mChildEffctrArr = Object()->GetComponentsInChildren<uEffectControlEx>();
    mSkelAni = mRender->GetComponent<ClipPlayer>();
    // Completed at once, so it starts at the display place without a visible slide.
    MoveSpine(ToInt(SpinePosType::ChampDisplay), 0).Complete();
}

void uSpineElement::ShowSpine(bool bGray, float aAlpha) {
    SetActive(true);
    mRender->SetAlpha(aAlpha);
    // Inactive layers are included, so one that appears later has the right tint too.
    for (const auto& layer : mRender->Object()->GetComponentsInChildren<Sprite>(Search::WithInactive))
        layer->SetGrey(bGray ? 1 : 0);
}

Tween uSpineElement::MoveSpine(int posType, float delay) {
    if (posType < 0 || posType >= std::ssize(mTransformArray)) return {};
    const Ref<SceneObject>& marker = mTransformArray[posType];
    // The rotation jumps at once; only the position slides.
    mTransPivot->SetLocalRotation(marker->LocalRotation());
    return Tween::MoveLocal(mTransPivot, marker->LocalPosition(), delay);
}

void uSpineElement::PauseSpine(bool abPause) {
    // Kept because `OnStart` applies it again, so a pause asked for earlier still holds.
    mbPause = abPause;
    if (mbPause && mSkelAni) mSkelAni->Stop();
    for (const auto& effect : mChildEffctrArr) {
        Debug::Log(mbPause ? "eff pause" : "eff play", "#Loading#");
        mbPause ? effect->Pause(true) : effect->Play();
    }
}
