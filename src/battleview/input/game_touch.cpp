/*
 * Reads the pointer once a frame and turns it into picks, drags and uses of cards, held looks at
 * cells, and shop taps. TouchUpdate casts the rays first, then handles the cards, then the board,
 * so a card under the pointer keeps the input from the cells behind it. The hits and the picked,
 * dragged and touched objects stay in members between frames, because a gesture spans many of
 * them. Until Initialize supplies the game, TouchUpdate does nothing, and an open popup cancels
 * the gesture under way.
 */
#include "battleview/input/game_touch.h"

#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card_tool_tip_ui.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/tables/card_tables.h"
#include "frame/system_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_camera.h"

REGISTER_COMPONENT(sMGRGameTouch);

namespace {

constexpr int kChoiceFlags = E_UI_FLAG::eUF_SELECT_CELL | E_UI_FLAG::eUF_MULTI_TARGET;
constexpr int kBoardCoveredFlags = E_UI_FLAG::eUF_TRIBE | sMGRGameUI::kShopFlags;

constexpr Vector2 kHandToolTipOffset{-550, 365}, kInfoToolTipOffset{-530, 352.8f};
constexpr float kZoomSeconds = 0.25f, kZoomSize = 0.75f;

template <class T>
Ref<T> ComponentHit(const RaycastHit& aHit) {
    // A ray that hit nothing has no collider to ask, so the hit itself is tested first.
    return aHit ? aHit.collider->GetComponent<T>() : nullptr;
}

int ToolTipFlags(const uCardTemplate* aRow) {
    return aRow ? aRow->miToolTipType : 0;
}

/// Every interface shares one space with the board, so each ray keeps to its own layers.
uint32_t InterfaceLayers() {
    uint32_t layers = 0;
    // Joins the masks of all interface cameras: masks of 4 and 8 give 12. CastRays inverts the
    // result, so the board's ray passes through everything an interface camera draws.
    for (const UiCamera* each : UiCamera::All()) layers |= each->GetCamera()->cullingMask;
    return layers;
}

}  // namespace

void sMGRGameTouch::Initialize(const Ref<sMGRGame>& aMGRGame) {
    mMGRGame = aMGRGame;
    SetIsCardRaycast(false);
    SetIsGameRaycast(true);
    mbIsUIPressed = false;
    // The listener is bound to this object, and Clear replaces it with an empty one.
    UiCamera::SetPressListener({this, &sMGRGameTouch::Callback_OnPress});
}

void sMGRGameTouch::Clear() {
    UiCamera::SetPressListener({});
}

Ref<sMGRGameUI> sMGRGameTouch::UI() const {
    return mMGRGame->UI();
}

void sMGRGameTouch::SetIsCardRaycast(bool abFlag) {
    mbIsCardRaycast = abFlag;
    // Only lets go of the references. Unlike DropPickCard and DropDragCard, it starts no return or
    // focus action on the cards.
    if (!abFlag) mPickCard = mDragCard = {};
}

void sMGRGameTouch::SetIsGameRaycast(bool abFlag) {
    mbIsGameRaycast = abFlag;
    if (abFlag) return;
    mTouchCell = {};
    mTouchObject = {};
}

void sMGRGameTouch::Callback_OnPress(Ref<SceneObject> aObject, bool abIsPressed) {
    // The object is empty for a press on nothing, and for the release of a widget that has been destroyed since.
    if (aObject && aObject->Name().find("UI Root") != std::string::npos) return;
    // True only from a press on a widget until the next reported release or press on nothing.
    // Meanwhile CastRays sends no ray to the board, so a button does not also touch the cell
    // behind it.
    mbIsUIPressed = aObject && abIsPressed;
}

void sMGRGameTouch::TouchUpdate() {
    if (!mMGRGame) return;
    if (Input::PointerHeld()) CastRays();
    // Runs each frame while a popup is open, and the early return keeps both cards and board from
    // seeing the pointer.
    if (sMGRSystem::Instance()->GetPopupCount() != 0) {
        DropPickCard();
        DropDragCard();
        return HideCellInfo();
    }
    if (mbIsCardRaycast) TouchUpdate_Card();
    // What lay under a card when it was let go must not hold up the choice that its use has opened.
    if (Input::PointerReleased() && !mbIsTouchDelay && UI()->CheckUIFlag(E_UI_FLAG::eUF_SELECT_CELL)) mHitInfoCard = {};
    // A hold that has strayed onto a card or a button still ends with its release.
    if (mHitInfoCard && mTouchCell && Input::PointerReleased()) HideCellInfo();
    if (!mbIsGameRaycast || mHitInfoCard) return;
    TouchUpdate_MinionInfo();
    TouchUpdate_Object();
}

void sMGRGameTouch::CastRays() {
    if (mbIsCardRaycast) {
        mRayCard = UI()->GetUICameraRay();
        // The layer is an index and the raycast wants a mask, so layer 8 becomes 256 and only the
        // cards' layer can be hit.
        mHitInfoCard = Collider::Raycast(mRayCard, Collider::kAnyDistance, 1u << UI()->GetCardUI()->Object()->Layer());
    }
    // Emptied before the early return, so a board that may not be touched reads as nothing hit
    // rather than as the last hit.
    mHitInfoObject = {};
    if (!mbIsGameRaycast || mbIsUIPressed) return;
    mRayObject = sMGRWorld::Instance()->GetGameCameraRay();
    mHitInfoObject = Collider::Raycast(mRayObject, Collider::kAnyDistance, ~InterfaceLayers());
}

Ref<iTouchObject> sMGRGameTouch::HitTouchObject() const {
    return ComponentHit<iTouchObject>(mHitInfoObject);
}

// Cards

void sMGRGameTouch::TouchUpdate_Card() {
    if (!MayTouchCards()) return;
    TrackCards();
    if (const Ref<uCard> card = TakeReleasedCard()) UseCard(card);
}

bool sMGRGameTouch::MayTouchCards() const {
    return !UI()->CheckUIFlag(E_UI_FLAG::eUF_MULlIGAN | kChoiceFlags);
}

float sMGRGameTouch::DragDistance(const uCard& aCard) const {
    // Measured by height alone, so moving sideways along the hand never pulls a card out.
    return std::abs(mRayCard.origin.y - aCard.Position().y);
}

bool sMGRGameTouch::IsPickPulled() const {
    return mPickCard && mMGRGame->CheckPlayerTurn() && DragDistance(*mPickCard) >= _CardDragDist;
}

void sMGRGameTouch::TrackCards() {
    if (IsPickPulled()) {
        // Kept in a local, since DropPickCard empties mPickCard. If no drag is allowed, the card
        // goes straight back to mPickCard, and FocusCard then treats it as already picked and does
        // not raise it again.
        const Ref<uCard> card = mPickCard;
        DropPickCard();
        const bool mayDrag = UI()->IsCardEnable() && !UI()->GetCardUI()->IsShowInfoCard();
        (mayDrag ? mDragCard : mPickCard) = card;
    }
    if (!mMGRGame->CheckPlayerTurn()) DropDragCard();
    if (mDragCard) {
        mDragCard->PivotActionFollow({mRayCard.origin.x, mRayCard.origin.y, 0});
        // Bringing the card back near its slot cancels the drag. With the default distances, a
        // pull of 0.25 is a drag, 0.1 ends it, and only more than 0.3 at the release uses the
        // card.
        if (DragDistance(*mDragCard) < _CardDragDist) DropDragCard();
    }
    if (!mDragCard && Input::PointerHeld()) SetPickCard(ComponentHit<uCard>(mHitInfoCard));
}

Ref<uCard> sMGRGameTouch::TakeReleasedCard() {
    if (!Input::PointerReleased()) return {};
    SetPickCard({});
    // The exchange empties mDragCard as the card is handed over, so no later DropDragCard sends a
    // card in use back to the hand.
    if (mDragCard && DragDistance(*mDragCard) > _CardUseDist) return std::exchange(mDragCard, {});
    DropDragCard();
    return {};
}

void sMGRGameTouch::UseCard(const Ref<uCard>& aCard) {
    // A card that was discarded during the drag has no owner any more.
    if (aCard->UserID() == -1) return aCard->PivotActionReturn(_DEFINE::sfCardReturnTime);
    if (const Ref<uChampion> owner = mMGRGame->GetChampion(aCard->UserID())) owner->UseCard(aCard);
}

void sMGRGameTouch::SetPickCard(const Ref<uCard>& aCard) {
    FocusCard(aCard, kHandToolTipOffset);
}

void sMGRGameTouch::FocusCard(const Ref<uCard>& aCard, Vector2 aToolTipOffset) {
    // TrackCards calls this in every held frame, and without this test the focus and the tooltip
    // would restart each time.
    if (aCard == mPickCard) return;
    DropPickCard();
    // The previous card is already released here, so moving onto nothing, or onto a card without a
    // template, leaves no card picked.
    if (!aCard || !aCard->CardTemplate()) return;
    mPickCard = aCard;
    aCard->PivotActionFocus(true);
    if (const int flags = ToolTipFlags(aCard->CardTemplate()); flags > 0) {
        UI()->GetCardToolTipUI()->Open(aCard->TransCard(), flags, aToolTipOffset.x, aToolTipOffset.y,
                                       _DEFINE::sfCardFocusTime);
    }
}

void sMGRGameTouch::DropPickCard() {
    if (!mPickCard) return;
    std::exchange(mPickCard, {})->PivotActionFocus(false);
    UI()->GetCardToolTipUI()->Close();
}

void sMGRGameTouch::DropDragCard() {
    if (mDragCard) std::exchange(mDragCard, {})->PivotActionReturn(_DEFINE::sfCardReturnTime);
}

void sMGRGameTouch::ReturnDragCard() {
    DropDragCard();
    if (const Ref<uChampion> player = mMGRGame->GetChampion(mMGRGame->PlayerUserID())) player->ReturnLastUseCard();
}

// Cells and the shop

void sMGRGameTouch::TouchUpdate_MinionInfo() {
    // The flags from before the match bar only the shop tap here. For a cell they are tested
    // later, in ShowCellInfo.
    TrackBoard(kBoardCoveredFlags, kBoardCoveredFlags | sMGRGameUI::kBeforeMatchFlags | E_UI_FLAG::eUF_EMOTION);
}

void sMGRGameTouch::TrackBoard(int aiNoCellFlags, int aiNoShopFlags) {
    if (UI()->CheckUIFlag(kChoiceFlags)) return;
    const Ref<iTouchObject> hit = HitTouchObject();
    const E_OBJECT_TYPE type = hit ? hit->GetObjectType() : E_OBJECT_TYPE::eOT_NONE;
    if (Input::PointerPressed()) {
        // A shop tap needs both its press and its release on the shop; this remembers the first
        // half.
        mbTouchShop = type == E_OBJECT_TYPE::eOT_SHOP && !UI()->CheckUIFlag(aiNoShopFlags);
        if (type == E_OBJECT_TYPE::eOT_CELL && !UI()->CheckUIFlag(aiNoCellFlags)) {
            mTouchCell = hit.As<uCell>();
            mfTouchCellTime = Time::Now() + _DEFINE::GetValue("infodelaytime");
        }
    }
    if (mTouchCell) TrackCellHold();
    // SetIsGameRaycast(false) forgets the cell but leaves its cards open, and this closes them
    // once the board is tracked again.
    if (mbTouchCellInfo && !mTouchCell) HideCellInfo();
    // The exchange comes before the type test, so a release anywhere clears the remembered press,
    // even if the shop does not open.
    if (Input::PointerReleased() && std::exchange(mbTouchShop, false) && type == E_OBJECT_TYPE::eOT_SHOP)
        UI()->SetShopUI_View(mMGRGame->PlayerUserID());
}

void sMGRGameTouch::TrackCellHold() {
    if (!Input::PointerHeld()) return HideCellInfo();
    // Once the cards are shown they stay until the release, wherever the pointer goes. With a
    // press at 10.0 and a delay of 0.5, they are due in the first frame after 10.5.
    if (mbTouchCellInfo || Time::Now() <= mfTouchCellTime) return;
    // When the time is up, a pointer over nothing gives up the hold. Over another cell or object
    // the hold keeps waiting, and the cards appear if the pointer comes back.
    if (!mHitInfoObject) {
        mTouchCell = {};
    } else if (ComponentHit<uCell>(mHitInfoObject) == mTouchCell) {
        mbTouchCellInfo = true;
        ShowCellInfo(mTouchCell);
    }
}

void sMGRGameTouch::ShowCellInfo(const Ref<uCell>& aCell) {
    using enum E_CARD_POS;
    if (UI()->CheckUIFlag(sMGRGameUI::kBeforeMatchFlags)) return;
    const Ref<uMinion> minion = sMGRCardWorld::Instance()->GetMinionByCell_Alive(aCell->CellID());
    const Ref<uGimmick> gimmick = sMGRCardWorld::Instance()->GetGimmickByCell(aCell->CellID());
    const Ref<uCardUI> cards = UI()->GetCardUI();
    const Vector3 at = aCell->Trans()->Position();

    Ref<SceneObject> explained;
    int flags = 0;
    if (gimmick) {
        explained = cards->SetCardInfo_Gimmick(gimmick->CardTID(), gimmick->SkillDamage1(), gimmick->SkillDamage2(), at,
                                               minion ? eCP_INFO_DOUBLE_DOWN : eCP_INFO_SINGLE);
        flags |= ToolTipFlags(gimmick->CardTemplate());
    }
    // Handled after the gimmick on purpose of the result: with both on the cell, explained ends up
    // as the minion's card, while flags holds the tooltip bits of both.
    if (minion) {
        explained = cards->SetCardInfo_Minion(minion->CardTID(), *minion->ActorStatus(), at,
                                              gimmick ? eCP_INFO_DOUBLE_UP : eCP_INFO_SINGLE);
        flags |= ToolTipFlags(minion->CardTemplate());
    }
    if (flags > 0) {
        // Flags above 0 mean that one of the branches has set explained. The tooltip opens towards
        // the middle: a card at x -3 gets an offset of 530, one at x 3 gets -530.
        const float side = explained->Position().x < 0 ? -1 : 1;
        UI()->GetCardToolTipUI()->Open(explained, flags, side * kInfoToolTipOffset.x, kInfoToolTipOffset.y, 0);
    }
    uCamController::Instance()->SetZoomIn_Side(true, kZoomSeconds, kZoomSize, at,
                                               sMGRWorld::Instance()->WorldToScreenPos(at));
}

void sMGRGameTouch::HideCellInfo() {
    mTouchCell = {};
    // The cards and the tooltip are closed only if this hold had opened them, whereas the zoom is
    // reset on every call.
    if (std::exchange(mbTouchCellInfo, false)) {
        UI()->GetCardUI()->ClearCardInfo();
        UI()->GetCardToolTipUI()->Close();
    }
    // A popup can open before the stage, with its camera, has loaded.
    if (uCamController::Check()) uCamController::Instance()->SetZoomIn(false, kZoomSeconds, 1, kZero);
}

void sMGRGameTouch::TouchUpdate_CameraDrag() {
    if (Input::PointerPressed() && mHitInfoObject) {
        mbIsCameraDrag = true;
        mCameraDragPos = mHitInfoObject.point;
    }
    if (mbIsCameraDrag && Input::PointerHeld() && mHitInfoObject)
        uCamController::Instance()->SetCamDragMove(mCameraDragPos - mHitInfoObject.point);
    if (Input::PointerReleased()) mbIsCameraDrag = false;
}
