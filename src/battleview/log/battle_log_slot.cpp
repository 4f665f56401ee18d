/*
 * Shows one log entry as a portrait in the strip and takes it through a pooled life. Initialize
 * takes over the entry and sets portrait, icon and glow, and MoveY slides the slot along. Pointer
 * events are passed on to the uBattleLogUI with the slot itself as argument. ClearReturn undoes
 * all this before the slot goes back to its pool, and from then on pointer events do nothing until
 * the next Initialize.
 */
#include "battleview/log/battle_log_slot.h"

#include "battleview/log/battle_log_ui.h"
#include "data/static_table.h"
#include "frame/custom_color.h"
#include "frame/log/debug.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uBattleLogSlot);

namespace {

constexpr float kMoveSeconds = 0.2f;

}  // namespace

void uBattleLogSlot::Initialize(std::shared_ptr<uBattleLog> aBattleLog, Ref<uBattleLogUI> aBattleLogUI,
                                const Ref<SceneObject>& aParent, Vector3 aLocalPosition) {
    SetParent(aParent);
    _Trans->SetLocalPosition(aLocalPosition);
    mBattleLog = std::move(aBattleLog);
    mBattleLogUI = std::move(aBattleLogUI);

    ShowPortrait();
    const E_LOG_TYPE type = mBattleLog->meLogType;
    // The icon is optional, so a slot prefab may come without it.
    if (_ObjIcon) _ObjIcon->SetActive(type == E_LOG_TYPE::eLT_BATTLE || type == E_LOG_TYPE::eLT_TRIGGER);
    _SpriteGlow->SetColor(mBattleLog->mbIsPlayer ? CustomColor::LogSlotPlayer : CustomColor::LogSlotEnemy);
}

void uBattleLogSlot::ShowPortrait() {
    _SpritePortrait->SetSpriteName("");
    if (mBattleLog->meLogType != E_LOG_TYPE::eLT_BATTLE) {
        // miTableID is a card's TID here and a skin's in the branch below.
        if (const auto* card = FindRow<uCardTemplate>(mBattleLog->miTableID))
            uUIUtil::SetCardImage(_SpritePortrait, card->mstrCardAtlas, card->mstrCardImg);
    } else if (const auto* skin = FindRow<uSkinTemplate>(mBattleLog->miTableID)) {
        _SpritePortrait->SetSpriteName(skin->ms_image_big);
        _SpritePortrait->SetNativeSize();
    }
}

void uBattleLogSlot::ClearReturn() {
    // A move still running would go on shifting the slot after the pool has handed it out again.
    mMove.Kill();
    GiveBack(mBattleLog);
    mBattleLogUI = {};
    ReturnObjectPool();
}

void uBattleLogSlot::MoveY(float afDistance) {
    // Entries can follow one another faster than a slot moves, and it must not fall behind its place.
    mMove.Complete();
    // The start is read after Complete(), so distances add up exactly: 650, then 520, then 390 for
    // two moves of -130.
    mMove = Tween::MoveLocalY(_Trans, _Trans->LocalPosition().y + afDistance, kMoveSeconds).Snapped();
}

void uBattleLogSlot::OnPress(bool abPressed) {
    Debug::Log(Format("%%%%% uBAttleLogSlot::OnPress // abPressed : {0}", abPressed));
    // Holding and releasing act like dragging onto and off the slot.
    if (mBattleLogUI) abPressed ? OnDragOver() : OnDragOut();
}

void uBattleLogSlot::OnDragOver() {
    Debug::Log("%%%%% uBAttleLogSlot::OnDrageOver");
    if (mBattleLogUI) mBattleLogUI->ShowBattleLogDetail(this);
}

void uBattleLogSlot::OnDragOut() {
    Debug::Log("%%%%% uBAttleLogSlot::OnDragOut");
    if (mBattleLogUI) mBattleLogUI->CloseBattleLogDetail(this);
}
