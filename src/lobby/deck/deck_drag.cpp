// What `uDeckEditUI` makes of a touch: a tap, a swipe, or a card dragged between the book and the deck.
#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/page_ui.h"
#include "lobby/deck/card_slot.h"
#include "lobby/deck/deck_edit_ui.h"
#include "platform/render/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_camera.h"

using enum uDeckEditUI::EDIT_MODE;

namespace {

// In the world of the interface's camera, where the screen is 2 high.
/// The deck lies above it, and the book below.
constexpr float kDropLine = 0.1f;
// ReadBookTouch measures against these: a rise of more than 0.1, a twentieth of the screen's
// height, lifts the card, and a sideways move of more than 0.17 turns the page.
constexpr float kLiftDistance = 0.1f, kSwipeDistance = 0.17f, kStillDistance = 0.01f;

constexpr float kDragCardExtraWidth = 110, kShrinkSeconds = 0.1f;
constexpr int kDragCardDepth = 1009;

void PlaySound(std::string_view astrName) {
    sMGRGameSound::Instance()->PlayUISnd(astrName);
}
constexpr std::string_view kPickUpSound = "Ui_Lobby_3007", kDropSound = "Ui_Lobby_3003", kTapSound = "Ui_Lobby_3005";

// Empty both for no card and for a card without a template, so callers need one test before they
// read the TID.
std::optional<int> ShownTID(const Ref<uCard>& aCard) {
    if (!aCard || !aCard->CardTemplate()) return std::nullopt;
    return aCard->CardTemplate()->miTID;
}

}  // namespace

// The drag card

void uDeckEditUI::CreateDetailCard() {
    // Init may run again, and the first drag card is then kept.
    if (mDragCard) return;
    mDragCard = CreateCard(RootCardList);
    mDragCard->Object()->SetName("DragCard");
    mDragCard->Object()->SetLocalScale(Vector3(kBookScale));
    mDragCard->CardCollider()->size.x += kDragCardExtraWidth;
    mDragCard->SetActive(false);
}

void uDeckEditUI::ShowDragCard(const uCardInfo& aCard, Vector3 aPosition) {
    mDragCard->SetPosition(aPosition);
    // This may turn the collider back on, so it has to come before SetCollider(false) below. With
    // the collider off, the dragged card cannot be the hit that OnUpdate looks for under the
    // pointer.
    ChangeDeckSlot(false);
    mDragCard->SetActive(true);
    mDragCard->Initialize_Lobby(aCard);
    mDragCard->SetCollider(false);
    mDragCard->SetPanelDepth(kDragCardDepth);
}

void uDeckEditUI::ChangeDeckSlot(bool abOverDeck) {
    // Only a change gets past this line. OnUpdate asks for the small size on every frame of a
    // drag, and the tween would otherwise start again each time.
    if (std::exchange(mChangCard, abOverDeck) == abOverDeck) return;
    Debug::Log("ChangeDeckSlot");
    mShrinkTween.Kill();
    mDragCard->SetCollider(!abOverDeck);
    if (abOverDeck) {
        mShrinkTween = Tween::Scale(mDragCard->Object(), deckslotsize, kShrinkSeconds).Eased(Ease::InOutCirc);
    } else {
        mDragCard->Object()->SetLocalScale(Vector3(kBookScale));
    }
}

void uDeckEditUI::OnUpdate() {
    if (mEditMode != eDRAG) return;
    mDragCard->SetPosition(PointerWorldPosition(*Object()) + _mOffset);
    ChangeDeckSlot(true);
    if (IsCrafting()) return;

    const Ref<Collider> hit = UiCamera::LastHit().collider;
    // The same collider as before needs no new search. With no hit, SelectSlot still runs, and
    // stops by itself once the index is already -1.
    if (hit && hit == _mCollDeckSlot) return;
    SelectSlot(hit ? hit->GetComponent<uDeckCardSlot>() : nullptr);
    _mCollDeckSlot = hit;
}

void uDeckEditUI::SelectSlot(const Ref<uDeckCardSlot>& aSlot) {
    const auto dragged = ShownTID(mDragCard);
    // Only a card from the book that is not yet in the deck can replace another one.
    if (mEditPosition == EDIT_POSITION::eDECK || !dragged || IsDeckCard(*dragged)) return;

    const auto& slots = _mSearchPanel.DeckSlots();
    const auto found = std::ranges::find(slots, aSlot);
    const int index = found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
    // The index is stored even while the deck has room, but slots are marked only when it is full,
    // since only then does a drop replace a card.
    if (std::exchange(mDeckSlotIndex, index) == index || !IsDeckFull()) return;
    for (const auto& slot : slots) slot->SelectDeckSlot(slot == aSlot);
}

// Touches on the book

void uDeckEditUI::ActivePagePanel(bool abActive) {
    mPanelCollider->SetEnabled(abActive);
}

void uDeckEditUI::OnPressEvent() {
    if (IsCrafting()) _mCraftPanel.CloseToolTip();
}

void uDeckEditUI::OnDragEvent() {
    // A page turn or a drag is final until the release. `eNONE` and `eINFO` are judged again at
    // each drag event, so a tap so far can still become a swipe or a drag.
    if (mEditMode == ePAGE || mEditMode == eDRAG) return;
    if (!_mSelectCard) SelectBookCard();
    mEditMode = ReadBookTouch();
    Debug::Log(Format("mEditMode : {0}", mEditMode));
}

void uDeckEditUI::SelectBookCard() {
    // The panel's own collider is switched off for the ray, so that the hit can be a card slot and
    // not the panel that covers the book. It must come back on before the method can return.
    ActivePagePanel(false);
    const RaycastHit hit = Collider::Raycast(*Camera::ForLayer(Object()->Layer()), Input::PointerPosition());
    ActivePagePanel(true);

    const Ref<uCardSlot> slot = hit ? hit.collider->GetComponent<uCardSlot>() : nullptr;
    if (!slot || slot->CardTID() == _DEFINE::siVoid_Value) return;
    _mSelectCard = slot->Card();
    // Keeps the point where the card was gripped: OnUpdate adds this offset to the pointer, so the
    // card does not jump to it.
    _mOffset = _mSelectCard->Position() - _mTouchEvent.LastMouse;
}

// The order of the tests decides. A rise of 0.12 lifts the card at once, whatever the sideways
// move. Within 0.15 seconds, a move of -0.2 asks for the right page and one of 0.05 stays a tap.
// After that time only a finger that has moved less than 0.01 sideways lifts the card.
uDeckEditUI::EDIT_MODE uDeckEditUI::ReadBookTouch() {
    const float dx = _mTouchEvent.MoveDeltaX;
    if (_mTouchEvent.MoveDeltaY > kLiftDistance) return CanDragSelectedCard() ? DragBookCard() : eNONE;
    if (_mTouchEvent.TimeDelta > uDeckCardSlot::kLongPressSeconds) {
        if (std::abs(dx) >= kStillDistance) return eNONE;
        // A card that cannot be dragged keeps the mode it had, so a long press on it can still end
        // as a tap.
        return CanDragSelectedCard() ? DragBookCard() : mEditMode;
    }
    if (bDragOnly) return mEditMode;
    if (std::abs(dx) <= kSwipeDistance) return eINFO;
    const bool turned = dx < 0 ? _mCardPageUI->RightPage(true) : _mCardPageUI->LeftPage(true);
    return turned ? ePAGE : eNONE;
}

bool uDeckEditUI::CanDragSelectedCard() const {
    const auto tid = ShownTID(_mSelectCard);
    return tid && !IsDeckCard(*tid);
}

uDeckEditUI::EDIT_MODE uDeckEditUI::DragBookCard() {
    // Reads the TID without a check, as ReadBookTouch calls this only after CanDragSelectedCard
    // has found one.
    const CardPtr card = FindCardInfo(*ShownTID(_mSelectCard));
    if (!card || !card->IsExist()) return eNONE;
    ShowDragCard(*card, _mSelectCard->Position());
    ShowSelectEffect(card->ID);
    PlaySound(kPickUpSound);
    mEditPosition = EDIT_POSITION::eBOOK;
    return eDRAG;
}

void uDeckEditUI::OnReleaseEvent() {
    // The drop is handled first, while the mode, the selected card and the drag card still tell
    // what the touch was. The resets at the end wipe them for the next touch.
    IsCrafting() ? DropOnCraftPanel() : ModifyCardDeck();
    HideSelectEffect();
    if (const auto tapped = ShownTID(_mSelectCard); tapped && mEditMode == eINFO) {
        PlaySound(kTapSound);
        ShowPreview(*tapped);
        _mCardPageUI->ShowCurrentPage();
    }
    if (mEditMode == ePAGE && !_mbEndDirection) ActivePagePanel(false);

    _mSelectCard = nullptr;
    ChangeDeckSlot(false);
    mDragCard->SetActive(false);
    mEditMode = eNONE;
}

// Drops

void uDeckEditUI::ModifyCardDeck() {
    const float y = PointerWorldPosition(*Object()).y;
    if (const auto dragged = ShownTID(mDragCard)) {
        if (mEditPosition == EDIT_POSITION::eBOOK && y > kDropLine) DropIntoDeck(*dragged);
        if (mEditPosition == EDIT_POSITION::eDECK && y < kDropLine) {
            PlaySound(kDropSound);
            DetachCard(*dragged);
        }
    }
    // With `eNONE` neither branch above can run, so the release of a later tap changes nothing in
    // the deck.
    mEditPosition = EDIT_POSITION::eNONE;
    mDeckSlotIndex = _DEFINE::siVoid_Value;
    _mCollDeckSlot = nullptr;
    Debug::Log(Format("ModifyCardDeck SelectSlot : {0}", mDeckSlotIndex));
    mDragCard->Clear();
}

void uDeckEditUI::DropIntoDeck(int aiCardTID) {
    // A full deck takes a card only in exchange for the one under the pointer.
    if (IsDeckFull() && mDeckSlotIndex < 0) return;
    PlaySound(kDropSound);
    // The old card has to go first, because AttachCard adds nothing to a full deck. The new card
    // need not land in the same slot, as the list is sorted again.
    if (IsDeckFull()) DetachCardSlot(mDeckSlotIndex);
    AttachCard(aiCardTID);
}

void uDeckEditUI::DropOnCraftPanel() {
    mEditPosition = EDIT_POSITION::eNONE;
    const Ref<Collider> hit = UiCamera::LastHit().collider;
    if (mEditMode == eNONE || !hit || !CanDragSelectedCard()) return;

    const int tid = *ShownTID(_mSelectCard);
    if (hit->Object() == _mCraftPanel._ObjLeft) {
        PlaySound(kDropSound);
        _mCraftPanel.SetExchangeSource(tid, true);
    } else if (hit->Object() == _mCraftPanel._ObjRight) {
        _mCraftPanel.SetExchangeTarget(tid);
        SortExchangeList();
        _mCardPageUI->ShowCurrentPage();
        // A new target empties the source, which then has to be chosen again.
        _mCraftPanel.ClearExchangeSource();
    }
}

// Touches on the deck

void uDeckEditUI::PressDeckSlot(uDeckCardSlot& aSlot) {
    _mOffset = aSlot.Object()->Position() - aSlot.TouchEvent().LastMouse;
}

void uDeckEditUI::DragDeckSlot(uDeckCardSlot& aSlot) {
    // One card is dragged from the deck at a time; a second slot is ignored until ModifyCardDeck
    // resets the position.
    if (mEditPosition == EDIT_POSITION::eDECK) return;
    aSlot.SelectDeckSlot(true);
    if (const CardPtr card = FindCardInfo(aSlot.CardTID())) ShowDragCard(*card, aSlot.Object()->Position());
    Debug::Log(Format("SelectSlot : {0}", mDeckSlotIndex));
    ShowSelectEffect(aSlot.CardTID());
    PlaySound(kPickUpSound);
    mEditPosition = EDIT_POSITION::eDECK;
    mEditMode = eDRAG;
}

void uDeckEditUI::DragOutDeckSlot(uDeckCardSlot& aSlot) {
    // While a card from the book is dragged, the slot it leaves loses its mark. A card dragged
    // from the deck leaves its own slot marked.
    if (mEditPosition == EDIT_POSITION::eBOOK) aSlot.SelectDeckSlot(false);
}

void uDeckEditUI::InfoDeckSlot(uDeckCardSlot& aSlot) {
    if (bDragOnly) return;
    PlaySound(kTapSound);
    ShowPreview(aSlot.CardTID());
}

// Also reached after a long press on an empty slot. No drag was begun then, so ModifyCardDeck
// finds `eNONE` and leaves the deck alone.
void uDeckEditUI::MouseReleaseCard() {
    mDragCard->SetActive(false);
    HideSelectEffect();
    ModifyCardDeck();
    mEditMode = eNONE;
}
