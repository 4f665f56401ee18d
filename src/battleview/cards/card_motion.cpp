/*
 * Moves a card on two independent tracks: the root travels to a slot, while the body is focused,
 * dragged and brought back relative to it. StartMove records a track and registers the card with
 * the battle UI, CardUpdate steps both tracks, and StopMove unregisters the card once neither
 * runs. Without a match UI a move jumps straight to its end.
 */
#include "battle/model/game_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "platform/ui/collider.h"

namespace {

constexpr float kSlotSeconds = 0.2f;
/// A focused card rises this far and shows at this size, whatever its slot's scale.
constexpr float kFocusRise = 540, kFocusScale = 1.6f;
constexpr float kFocusBoxWidth = 462;
/// The slot itself and the two objects above it.
constexpr int kSlotLevels = 3;

/// Empty outside a match.
Ref<sMGRGameUI> GameUI() {
    return sMGRGame::Check() ? sMGRGame::Instance()->UI() : nullptr;
}

}  // namespace

void uCard::CardActionTransform(const Ref<SceneObject>& aTarget, float afDuration) {
    if (!aTarget) return;
    Vector3 position = kZero;
    Ref<SceneObject> level = aTarget;
    // Adds plain local positions, so the two upper levels must be unscaled and unrotated for the
    // card to land on its slot.
    for (int i = 0; i < kSlotLevels && level; ++i, level = level->Parent()) position += level->LocalPosition();
    StartMove(mCardAction, *Object(), position, aTarget->LocalScale(), afDuration);
}

void uCard::SetHandTrans(const Ref<SceneObject>& aSlot, bool abIsMove) {
    mTransHandPos = aSlot;
    if (abIsMove) CardActionHandPos(kSlotSeconds);
}

void uCard::PivotAction(Vector3 aPosition, Vector3 aScale, float afDuration) {
    StartMove(mPivotAction, *_TransCard, aPosition, aScale, afDuration);
}

void uCard::PivotActionFocus(bool abIsFocus) {
    WidenTouchArea(abIsFocus);
    if (!abIsFocus) return PivotAction(kZero, kOne, _DEFINE::sfCardFocusTime);
    const Vector3 rootScale = Object()->LocalScale();
    // Dividing by the root's scale cancels it: in a slot of scale 0.8 the body gets 1.6 / 0.8 = 2
    // and rises 540 / 0.8 = 675 local units. The root's scale must not be zero.
    const float scale = kFocusScale / rootScale.x;
    PivotAction({0, kFocusRise / rootScale.y, 0}, {scale, scale, 1}, _DEFINE::sfCardFocusTime);
}

void uCard::WidenTouchArea(bool abIsFocus) {
    // The depth brings it nearer to the ray than its neighbours.
    if (const auto box = CardCollider())
        box->SetSize({abIsFocus ? kFocusBoxWidth : _DEFINE::sfCardBoxWidth, box->Size().y, abIsFocus ? 1 : 0});
}

void uCard::PivotActionReturn(float /*afDuration*/) {
    PivotAction(kZero, kOne, _DEFINE::sfCardFollowTime);
}

void uCard::PivotActionFollow(Vector3 aWorldPosition) {
    // A move still running would pull the body back onto its path at the next CardUpdate.
    ClearPivotAction();
    _TransCard->SetPosition(aWorldPosition);
    _TransCard->SetLocalScale(kOne);
}

void uCard::SetCardInfoTrans(const Ref<SceneObject>& aTarget) {
    Object()->SetPosition(aTarget->Position());
    Object()->SetRotation(aTarget->Rotation());
    Object()->SetLocalScale(aTarget->LocalScale());
}

void uCard::CardUpdate(float afUpdateTime) {
    AdvanceMove(mCardAction, *Object(), afUpdateTime);
    AdvanceMove(mPivotAction, *_TransCard, afUpdateTime);
}

void uCard::StartMove(Move& aMove, SceneObject& aObject, Vector3 aPosition, Vector3 aScale, float afDuration) {
    const Ref<sMGRGameUI> ui = afDuration > 0 ? GameUI() : nullptr;
    if (!ui) {
        StopMove(aMove);
        aObject.SetLocalPosition(aPosition);
        aObject.SetLocalScale(aScale);
        return;
    }
    ui->AddCardActionUpdate(this);
    // Starts from where the object is now, so replacing a move halfway causes no jump.
    aMove = {.running = true,
             .startPos = aObject.LocalPosition(),
             .changePos = aPosition - aObject.LocalPosition(),
             .startScale = aObject.LocalScale(),
             .changeScale = aScale - aObject.LocalScale(),
             .duration = afDuration};
}

void uCard::AdvanceMove(Move& aMove, SceneObject& aObject, float afSeconds) {
    if (!aMove.running) return;
    aMove.elapsed += afSeconds;
    const bool arrived = aMove.elapsed >= aMove.duration;
    // After a third of the time progress is already sin(30°) = 0.5. On arrival it is exactly 1, so
    // a long frame cannot overshoot.
    const float progress = arrived ? 1 : std::sin(aMove.elapsed / aMove.duration * _DEFINE::sfHalfPI);
    aObject.SetLocalPosition(aMove.startPos + aMove.changePos * progress);
    aObject.SetLocalScale(aMove.startScale + aMove.changeScale * progress);
    if (arrived) StopMove(aMove);
}

void uCard::StopMove(Move& aMove) {
    // The flag is cleared before both tracks are tested, so only the call that ends the last
    // running move unregisters the card.
    if (!std::exchange(aMove.running, false) || mCardAction.running || mPivotAction.running) return;
    if (const auto ui = GameUI()) ui->RemoveCardActionUpdate(this);
}
