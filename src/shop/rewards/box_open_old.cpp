/*
 * Runs a box opening that uses one shared reward list twice: as a whole for the closing window,
 * then entry by entry for the cards. ShowPopupEx resets the view, keeps the list and fills the
 * window at once. Clip events then drive the cards: one draws an entry and fills the flat face,
 * another shows that face and makes it follow the 3D card. Reopening goes on until the list is
 * empty, and then the window appears.
 */
#include "shop/rewards/box_open_old.h"

#include "frame/sound/game_sound.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/ui_root.h"
#include "shop/rewards/box_open.h"
#include "shop/rewards/random_reward_slot.h"

REGISTER_COMPONENT(uResultWnd);
REGISTER_COMPONENT(sMGRBoxOpen_old);

namespace {

// At most one of the two sounds plays, since an entry has one type. The window fills its faces
// with bSound off, so they stay silent.
void SetRewradSlot(uRandomRewardSlot& aFace, const ProductContent& aResult, bool bSound) {
    if (aFace.ShowCurrency(aResult) && bSound) sMGRGameSound::Instance()->PlayUISnd("CardPack_Open_001");
    if (aFace.ShowCard(aResult) && bSound) sMGRGameSound::Instance()->PlayUISnd("Card_Get_001");
}

}  // namespace

std::optional<ProductContent> uBoxOpenModel::RandomPop() {
    // This also catches a missing list, which counts as zero, so the dereference below has a list
    // to work on.
    if (GetCardsCnt() == 0) return std::nullopt;
    return TakeRandomResult(*_mContents);
}

void uResultWnd::MakeFaces() {
    // Tops the faces up to eight, so OnCreate and SetCards can both call it without making them
    // twice.
    while (std::ssize(_mConfirmMnaySlots) < _MaxRewardCnt) {
        const auto face = _prRewardCard.Instantiate(Object())->GetComponent<uRandomRewardSlot>();
        face->Init();
        _mConfirmMnaySlots.push_back(face);
    }
}

void uResultWnd::SetCards(const std::vector<ProductContent>& aResults) {
    MakeFaces();  // it may not have been shown yet
    for (size_t i = 0; i < _mConfirmMnaySlots.size(); ++i) {
        // With three results, faces 0 to 2 are filled and 3 to 7 are hidden. With ten, the last
        // two get no face.
        _mConfirmMnaySlots[i]->SetActive(i < aResults.size());
        if (i < aResults.size()) SetRewradSlot(*_mConfirmMnaySlots[i], aResults[i], false);
    }
    _mGrid->cellSize.x = std::clamp(_mGrid->cellSize.x, _minWidth, _maxWidth);
    _mGrid->Reposition();
}

void sMGRBoxOpen_old::OnCreate() {
    Reset();
    _Reward2DCard->Init();
    _UICam = Object()->GetComponentInParents<UiRoot>()->camera;
}

void sMGRBoxOpen_old::RestCards() {
    for (const auto& card : _animatorCards) card->Play("card_idle");
    _Reward2DCard->SetActive(false);
}

void sMGRBoxOpen_old::Reset() {
    _animatorBox->Play("box_idle");
    RestCards();
    for (const auto& shown : {_openButton, _quickResult}) shown->SetActive(true);
    for (const auto& hidden : {_reopenButton, _closeButton, _resultWnd}) hidden->SetActive(false);
}

void sMGRBoxOpen_old::ShowPopupEx(RewardPopupType, int, uBoxOpenModel::Contents aContents, Action aCallback) {
    SetActive(true);
    Reset();
    mDataModel.SetResultCards(aContents);
    _callbackCloseWnd = std::move(aCallback);
    // Must come before the first draw, because draws take entries out of this same list. A null
    // list hides all the faces.
    _resultWnd->GetComponent<uResultWnd>()->SetCards(aContents ? *aContents : std::vector<ProductContent>());
}

void sMGRBoxOpen_old::btOpenBox() {
    _animatorBox->Play("box_open");
    for (const auto& button : {_openButton, _reopenButton, _closeButton}) button->SetActive(false);
    _Reward2DCard->SetActive(false);
}

void sMGRBoxOpen_old::AppearAniCard() {
    // Starts at 1, so draws use animators 0, 1, 0 and so on; the list needs both.
    mCardGradeIdx = (mCardGradeIdx + 1) % 2;
    _animatorCards[mCardGradeIdx]->Play("card_get", 0);
    _reopenButton->SetActive(false);
    const auto result = mDataModel.RandomPop();
    if (!result) return Debug::LogWarning("product content is blank");
    SetRewradSlot(*_Reward2DCard, *result, true);
    // Filling the face also turns it on, so it is hidden again until the reveal event.
    _Reward2DCard->SetActive(false);
}

void sMGRBoxOpen_old::event_reveal_card(int aCardIndex) {
    Reveal2DCard(_animatorCards.at(aCardIndex)->Object(), aCardIndex);
}

void sMGRBoxOpen_old::Reveal2DCard(Ref<SceneObject> aCard, int) {
    mAniCard = std::move(aCard);
    _Reward2DCard->SetActive(true);
    _reopenButton->SetActive(true);
}

void sMGRBoxOpen_old::OnLateUpdate() {
    if (!mAniCard) return;
    // The card and the face belong to different cameras, so the position goes through screen
    // space.
    const Vector2 screen = _3DCam->WorldToScreenPoint(mAniCard->Position());
    const Ref<SceneObject> face = _Reward2DCard->Object();
    face->SetPosition(_UICam->ScreenToWorldPoint({screen, 0}));
    face->SetRotation(mAniCard->Rotation());
    face->SetLocalScale(Vector3(_CardSize));
}

void sMGRBoxOpen_old::btReOpenBox() {
    Debug::Log(ToText(mDataModel.GetCardsCnt()));
    if (mDataModel.GetCardsCnt() == 0) return btQuieckResult();
    _animatorBox->Play("box_reopen2", 0);
    RestCards();
    _reopenButton->SetActive(false);
    _closeButton->SetActive(false);
}

void sMGRBoxOpen_old::btQuieckResult() {
    RestCards();
    _animatorBox->Play("box_end", 0);
    for (const auto& hidden : {_openButton, _reopenButton, _quickResult}) hidden->SetActive(false);
    for (const auto& shown : {_closeButton, _resultWnd}) shown->SetActive(true);
}

void sMGRBoxOpen_old::btClose() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Tap_001");
    // Hidden before the callback runs: if that shows the next box, hiding afterwards would close
    // it.
    SetActive(false);
    // A copy, as showing the next box replaces it.
    const Action callback = _callbackCloseWnd;
    callback();
}
