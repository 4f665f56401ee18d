// What the lobby does for its panels, windows and popups.
#include "account/player_manager.h"
#include "account/records/lobby_results.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/system_manager.h"
#include "lobby/lobby_scene.h"
#include "lobby/spine_champ.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_ui.h"

namespace {

// Both directions share this time, so the window and the lobby behind it finish their cross-fade
// together.
constexpr float kWindowFadeSeconds = 0.5f;
constexpr int kSeasonResultDepth = 1;

}  // namespace

// The choice is stored with the player first, then the deck kept for that champion is read back,
// so the two fields here agree with the player's record.
void uLobbyScene::SetSelectChampIndex(int aiChampTID) {
    sMGRPlayer::SetUseChamp(aiChampTID);
    miUserChampTID = aiChampTID;
    miUserDeckIndex = sMGRPlayer::GetUseDeck(aiChampTID);
}

// The order matters. The first call loads the champion's stored deck and sets miUserChampTID, and
// SelectDeck then files the new deck under that champion. Reversed, the deck would go to the
// previous champion and the field would be overwritten.
void uLobbyScene::SetChampInfo(int aiChampTID, int aiDeckIndex) {
    SetSelectChampIndex(aiChampTID);
    SelectDeck(aiDeckIndex);
}

void uLobbyScene::SelectDeck(int aiDeckIndex) {
    miUserDeckIndex = aiDeckIndex;
    sMGRPlayer::SetUseDeck(miUserChampTID, aiDeckIndex);
}

// On another panel nothing is redrawn. The choice waits in the two fields, which CloseWindow also
// passes when it reopens the lobby.
void uLobbyScene::UpdateDeck() {
    if (mCurrnetUIType == E_LOBBY_PANEL::eLP_BATTLE) _sLobbyUI->Open(miUserChampTID, miUserDeckIndex);
}

void uLobbyScene::ShowSpineChamp(bool abShow) {
    abShow ? _mSpineChamp->MoveSpine(ToInt(mCurrnetUIType)) : _mSpineChamp->Close();
}

void uLobbyScene::SelectSkin(int aSkinTID, bool abGray) {
    _mSpineChamp->SetSpineSkin(aSkinTID, abGray, 1);
    ShowSpineChamp(true);
}

// The shared way into a full window; CloseWindow is its counterpart. The banner is switched off
// here and CloseWindow does not switch it on again: that takes a new ShowLobbyAlram.
void uLobbyScene::OpenWindow(uDummyBaseUI& aWindow) {
    if (_mLobbyAlram) _mLobbyAlram->SetActive(false);
    ShowSpineChamp(false);
    aWindow.FadeIn(kWindowFadeSeconds);
    aWindow.Open();
    _sLobbyUI->FadeOut(kWindowFadeSeconds);
    _sMenuUI->FadeOut(kWindowFadeSeconds);
}

void uLobbyScene::CloseWindow(uDummyBaseUI& aWindow) {
    ShowSpineChamp(true);
    _sMenuUI->FadeIn(kWindowFadeSeconds);
    _sMenuUI->Open();
    _sLobbyUI->FadeIn(kWindowFadeSeconds);
    // Opened with the current champion and deck, so a choice changed while the window was up is
    // shown on return.
    _sLobbyUI->Open(miUserChampTID, miUserDeckIndex);
    aWindow.FadeOut(kWindowFadeSeconds);
}

// Does nothing when there is no tutorial overlay.
void uLobbyScene::ShowTutorialLocks(bool abShow) {
    if (const auto overlay = sMGRTutorial::Instance()->TutorialUI()) overlay->SetActiveLockPanel(abShow);
}

void uLobbyScene::OpenPersonalInfo() {
    OpenWindow(*_sPersonalInfoUI);
    ShowTutorialLocks(false);
}

void uLobbyScene::ClosePersonalInfo() {
    CloseWindow(*_sPersonalInfoUI);
    ShowTutorialLocks(true);
}

void uLobbyScene::OpenHighGrowthUI() {
    OpenWindow(*_mHighGrowthUI);
    ShowTutorialLocks(false);
}

void uLobbyScene::CloseHighGrowthUI() {
    CloseWindow(*_mHighGrowthUI);
    ShowTutorialLocks(true);
}

void uLobbyScene::OpenDailyPrizeUI() {
    OpenWindow(*_mDailyPrizeUI);
}

void uLobbyScene::CloseDailyPrizeUI() {
    CloseWindow(*_mDailyPrizeUI);
}

void uLobbyScene::OpenAttendanceUI(int aiGroupID) {
    // Set before OpenWindow, so the window already has its group when its Open runs.
    _mAttendanceUI->SetAttendanceGroupID(aiGroupID);
    OpenWindow(*_mAttendanceUI);
}

void uLobbyScene::OpenRewardChartUI(bool abCurrent) {
    const auto& waiting = sMGRPlayer::Instance()->_mAchieveLevelUp;
    // The chart keeps the reward it has if the caller asks for the current one or no level-up is
    // waiting.
    if (!abCurrent && waiting) _mRewardChartUI->SetRewardTID(waiting->tid);
    OpenWindow(*_mRewardChartUI);
}

void uLobbyScene::OpenSeasonResult(const SeasonResult_Lobby& aResult) {
    // Created for the first result and reused for later ones; the manager and the values are set
    // again at each showing.
    if (!_mSeaonPopup) {
        _mSeaonPopup = sMGRSystem::Instance()->CreatePopup<uSeasonResultPopup>("prefabUI/Popup/prPopup_SeasonResult",
                                                                               kSeasonResultDepth);
    }
    _mSeaonPopup->SetManager(this);
    _mSeaonPopup->ShowSeasonResult(aResult.SeasonTid, aResult.BoxRewardTid, aResult.NextSeasonTid, aResult.RankPoint,
                                   aResult.ChellPoint, aResult.ChellRank, aResult.RewardPoint, aResult.NextRankPoint);
}

void uLobbyScene::CloseSeasonResult() {
    // Runs while the season result is still stored; the next line drops it.
    PlayGrowthTutorial({});
    sMGRPlayer::Instance()->ClearSeasonResult();
}

void uLobbyScene::ShowLobbyAlram() {
    if (_mLobbyAlram) _mLobbyAlram->ShowAlram();
}

void uLobbyScene::ShowLobbyMessage(const std::string& astrText) {
    sMGRSystem::Instance()->ShowLobbyMessage(astrText);
}

void uLobbyScene::OpenMailReward(const std::string& astrMessage) {
    ShowLobbyMessage(astrMessage);
    UpdateUI();
}

void uLobbyScene::ChangedNickName() {
    _sLobbyUI->UpdateNickName();
    ShowLobbyMessage(LocalText("name_change_04"));
    UpdateUI();
}
