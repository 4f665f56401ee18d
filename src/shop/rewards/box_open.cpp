/*
 * Runs one box from its contents to its closing. ShowPopupEx stores the results and starts the
 * clips, the next update deals the results to the cards, and a clip event lets the cards fly out.
 * Once every dealt card is open, CheckAllOpen starts the ending, which brings the close button,
 * and btClose hands control back to the caller. The number of cards dealt is shared by the
 * dealing, the choice of the fly-out clip, the quick result and the check for the end.
 */
#include "shop/rewards/box_open.h"

#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "shop/rewards/taken_card.h"

REGISTER_COMPONENT(sMGRBoxOpen);
REGISTER_COMPONENT(uAnimatorBox);

namespace {

constexpr float kSecondsBeforeOpening = 0.5f, kSecondsBeforeButtons = 1;

// A result that is not a card has no row here and so is no legend.
bool IsLegend(const ProductContent& aResult) {
    const auto* card = FindRow<uCardTemplate>(aResult.added_tid);
    return card && card->miCardGrade == E_CARD_GRADE::e_LEGEND;
}

}  // namespace

ProductContent TakeRandomResult(std::vector<ProductContent>& aResults) {
    // The upper bound is exclusive: three results give an index from 0 to 2.
    const auto picked = aResults.begin() + Random::Range(0, static_cast<int>(aResults.size()));
    // Copied before the erase, which invalidates the iterator.
    const ProductContent result = *picked;
    aResults.erase(picked);
    return result;
}

void sMGRBoxOpen::OnCreate() {
    for (const auto& position : _CardPosition) _TakenCardPrefab.Instantiate(position)->SetLocalPosition(kOne);
    // The cards are gathered only after they have been made above, and inactive ones are included.
    mTakenCards = Object()->GetComponentsInChildren<uTakenCard>(Search::WithInactive);
    for (const auto& card : mTakenCards) card->Init();
    // Applies the starting look, so that one box model is active and the others are hidden.
    SetBoxGradeIdx(mBoxGradeIdx);
}

void sMGRBoxOpen::ShowPopupEx(const std::vector<ProductContent>& aContents, Action aCallback, bool bFast) {
    SetRemainCnt(0);
    _shareButton->SetActive(false);
    // Found before the dealing, which takes the results out of the list one by one.
    IsLegendsCard = std::ranges::any_of(aContents, IsLegend);
    mResultCards = aContents;
    _callbackCloseWnd = aCallback;

    // Hiding it turns the cards of the last box face down, and ends that box's routines.
    SetActive(false);
    if (mResultCards.empty()) return aCallback();
    SetActive(true);
    // The dealing waits for OnUpdate.
    mbNeedResultUpdate = true;
    ResetAnimations();
    // Must come after the hiding above, which would end the routine.
    StartRoutine(CoShow(bFast));
}

void sMGRBoxOpen::SetBoxGradeIdx(int aIndex) {
    // With three looks, both -1 and 3 fall back to 0.
    mBoxGradeIdx = aIndex >= 0 && aIndex < std::ssize(_animatorBox) ? aIndex : 0;
    for (const auto& box : _animatorBox) box->SetActive(box == Box());
}

void sMGRBoxOpen::SetCardBack(std::string_view aSpriteName) {
    for (const auto& card : mTakenCards) card->SetCardBack(aSpriteName);
}

void sMGRBoxOpen::SetRemainCnt(int aCount) {
    mRemainCnt = aCount;
    _closeButton->GetComponentInChildren<Label>()->SetText(mRemainCnt > 0 ? LocalText("boxopen_remain", mRemainCnt)
                                                                          : LocalText("boxopen_close"));
}

void sMGRBoxOpen::ResetAnimations() {
    _animatorSprinkler->Play("aniSpIdle");
    Box()->Play("box_idle");
    _animatorScene->Play("box_idle");
    for (const auto& button : {_openButton, _reopenButton, _closeButton, _quickResult}) button->SetActive(false);
}

Routine sMGRBoxOpen::CoShow(bool bFast) {
    if (!bFast) co_await Seconds(kSecondsBeforeOpening);
    // The fast way skips the half second but still waits a frame, so the clips do not start in the
    // frame that reset them.
    co_await NextFrame();

    _animatorSprinkler->Play("aniSpIdle");
    sMGRGameSound::Instance()->PlayUISnd(bFast ? "Ui_Lobby_3002" : "Ui_Lobby_3016");
    if (!bFast) Box()->Play("box_open");
    _animatorScene->Play(bFast ? "box_fastopen" : "box_open");
    _quickResult->SetActive(false);
    _closeButton->SetActive(false);
    Debug::Log(bFast ? "Fast StartAni " : "normal StartAni ");
}

void sMGRBoxOpen::OnUpdate() {
    // The flag is cleared as it is read, so each box is dealt once.
    if (std::exchange(mbNeedResultUpdate, false)) Deal();
    UpdateHover();
}

void sMGRBoxOpen::Deal() {
    if (mResultCards.empty()) return Debug::Log("## Error :  ResultCards isnt set");
    // Must be set before the loop, as DealtCards depends on it and each deal shortens the results.
    // Nine results on six positions deal six cards; which three are left over is chance, and they
    // stay in the list until the box is closed.
    mTakenCardCnt = static_cast<int>(std::min(mResultCards.size(), mTakenCards.size()));
    for (const auto& card : DealtCards()) card->SetRewardCard(TakeRandomResult(mResultCards));
}

void sMGRBoxOpen::AppearAniCard() {
    // Five dealt cards play "aniSp5", so the animator needs a state for each number that can be
    // dealt.
    const std::string state = Format("aniSp{0}", mTakenCardCnt);
    Debug::Log("Ani : " + state);
    _animatorSprinkler->Play(state);
    // The cards must be out before the button can open them.
    _animatorSprinkler->Evaluate();
    _quickResult->SetActive(true);
}

void sMGRBoxOpen::UpdateHover() {
    // A released pointer and a miss both give -1, which takes the focus from all cards.
    const int hovered = Input::PointerHeld() ? CardUnderPointer() : -1;
    // The cards are told only when the focus moves, not on every frame.
    if (hovered == mHoveredCardIdx) return;
    Debug::Log(Format("sel {0}", hovered));
    mHoveredCardIdx = hovered;
    for (int i = 0; i < std::ssize(mTakenCards); ++i) mTakenCards[i]->OnFocus(i == hovered);
}

int sMGRBoxOpen::CardUnderPointer() const {
    const Ray ray = _UICam->ScreenPointToRay(Input::PointerPosition());
    // Only the frontmost collider counts, so anything lying over a card hides it from the pointer.
    const RaycastHit hit = Collider::RaycastFrontmost(ray, _UICam->cullingMask);
    const auto card = std::ranges::find(mTakenCards, hit.collider, &uTakenCard::MyCollider);
    return card == mTakenCards.end() ? -1 : static_cast<int>(card - mTakenCards.begin());
}

void sMGRBoxOpen::ShakeCam(int aShake) {
    if (aShake == kLegendShake) _animatorScene->Play("box_cam_legend");
}

void sMGRBoxOpen::btQuieckResult() {
    for (const auto& card : DealtCards()) card->OpenCard();
}

void sMGRBoxOpen::CheckAllOpen() {
    // Cards beyond the dealt ones are left out, as they would otherwise hold up the end.
    if (!std::ranges::all_of(DealtCards(), &uTakenCard::isOpen)) return;
    // Ends an ending that is already running, so a repeated call starts its wait afresh and two
    // never overlap.
    StopAllRoutines();
    StartRoutine(CoEnd());
}

Routine sMGRBoxOpen::CoEnd() {
    Box()->Play("box_end", 0);
    _quickResult->SetActive(false);
    _shareButton->SetActive(false);
    co_await Seconds(kSecondsBeforeButtons);
    // Sharing is offered only for a box that held a legend card, even if that card was not among
    // those dealt.
    _shareButton->SetActive(IsLegendsCard);
    ShowShareRewardMark();
    // This is also what makes isReadyToClose true.
    _closeButton->SetActive(true);
}

void sMGRBoxOpen::btClose() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Tap_001");
    // The box is hidden and emptied before the callback, since the callback may show the next box,
    // and doing it afterwards would wipe that one.
    SetActive(false);
    mResultCards.clear();
    // A copy, as showing the next box replaces it.
    const Action callback = _callbackCloseWnd;
    callback();
}

void sMGRBoxOpen::_reopen() {
    Box()->Play("box_reopen2", 0);
    _reopenButton->SetActive(false);
    _closeButton->SetActive(false);
}

void sMGRBoxOpen::btShare() {
    // Hidden at the tap, so a second tap cannot start another share; a failed share does not bring
    // it back.
    _shareButton->SetActive(false);
    sMGRSystem::Instance()->_sAuthManger()->ShareFacebook("", "", {this, &sMGRBoxOpen::OnShared});
}

void sMGRBoxOpen::OnShared(bool bSuccess) {
    if (!bSuccess) return sMGRSystem::Instance()->ShowErrorMessage(LocalText("facebook_feed_notice"));
    // On the player, so that closing the box does not end it.
    const auto player = sMGRPlayer::Instance();
    player->StartRoutine(player->CoShareReward({this, &sMGRBoxOpen::OnShareReward}));
}

void sMGRBoxOpen::OnShareReward(int aBoxTID, const std::vector<ProductContent>&) {
    // An unknown box gives no message, but the mark below is still brought up to date.
    if (const auto* box = FindRow<uBoxRewardTemplate>(aBoxTID))
        sMGRSystem::Instance()->ShowLobbyMessage(LocalText("Info_reward_message_02", LocalText(box->ms_reward_name)));
    ShowShareRewardMark();
}

void sMGRBoxOpen::ShowShareRewardMark() {
    // Check comes first, so that Instance is not asked for when there is no player; the mark is
    // then hidden.
    _mEnableShaerReward->SetActive(sMGRPlayer::Check() && sMGRPlayer::Instance()->EnableShareReward());
}
