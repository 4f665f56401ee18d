/*
 * Shows a minion's numbers and keyword sprites and keeps the box at its place on screen.
 * RefreshStatus stores the colour types of attack and health, and SetBright later uses them to
 * recolour the labels, so a status should come first.
 */
#include "battleview/actors/minion_control_ui.h"

#include "battle/model/units.h"
#include "battleview/board/world_manager.h"
#include "frame/constants_battle.h"
#include "frame/custom_color.h"
#include "frame/define.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uMinionControlUI);

void uMinionControlUI::RefreshStatus(const uActorStatus& aActorStatus, int) {
    _SpriteTrigger->SetActive(aActorStatus.Effect(E_EFFECT_FLAG::eEF_TRIGGER));
    _SpriteDead->SetActive(aActorStatus.Effect(E_EFFECT_FLAG::eEF_DEAD));
    _SpriteArrival->SetActive(aActorStatus.Effect(E_EFFECT_FLAG::eEF_ARRIVAL));
    miApColorType = aActorStatus.a_power_color;
    miHpColorType = aActorStatus.hp_color;
    // Attack is shown as at least 0, while health is passed on as it is: -2 and -2 become 0 and
    // -2.
    _DEFINE::NumberValueColor(_LabelAp, miApColorType, std::max(aActorStatus.a_power, 0), miBeforeAp);
    _DEFINE::NumberValueColor(_LabelHp, miHpColorType, aActorStatus.hp, miBeforeHp);
}

void uMinionControlUI::RefreshStatus(const uMinion& aMinion) {
    RefreshStatus(*aMinion.ActorStatus(), aMinion.UserID());
}

void uMinionControlUI::UpdatePos(const Ref<SceneObject>& aTransName, const Ref<SceneObject>& aTransStatus) {
    const Vector3 anchor = aTransStatus->Position();
    UpdatePos(aTransName, anchor.x, anchor.y, anchor.z);
    // The offset is added after the box was placed afresh from the anchor, so repeated calls do
    // not pile it up.
    _TransStatus->SetLocalPosition(_TransStatus->LocalPosition() + _Offset);
}

void uMinionControlUI::UpdatePos(const Ref<SceneObject>&, float x, float y, float z) {
    _TransStatus->SetPosition(sMGRWorld::Instance()->WorldToUIPos({x, y, z}));
}

void uMinionControlUI::SetBright(bool abIsBright) {
    // Sprites take white, lit or dimmed, whereas the labels below keep the colour of their last
    // status.
    for (const auto& sprite : {_SpriteTrigger, _SpriteDead, _SpriteArrival, _SpriteAp, _SpriteHp})
        sprite->SetColor(CustomColor::TypeToColor(CustomColor::WhiteType, abIsBright));
    _LabelAp->SetColor(CustomColor::TypeToColor(miApColorType, abIsBright));
    _LabelHp->SetColor(CustomColor::TypeToColor(miHpColorType, abIsBright));
}
