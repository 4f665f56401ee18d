/*
 * Fills the battle panel from the player manager and turns presses into calls on the lobby's
 * manager. Initialize comes first, as it registers the web handlers and builds the popups and the
 * grade view that later calls use; SetManager follows, since notices and most buttons go through
 * mManager unchecked. Open disables the panel, selects champion and deck, and then either fetches
 * the lobby info or uses what the player manager holds. Both ways end in SetLobbyInfo, which
 * enables the panel again and raises the waiting notices. The countdown in OnUpdate runs apart
 * from this.
 */
#include "lobby/home/lobby_ui.h"

#include "account/analytics.h"
#include "account/badge_types.h"
#include "account/match_grade.h"
#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "account/records/daily_quest_info.h"
#include "account/records/lobby_results.h"
#include "account/records/reward_box_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/define.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/ui_util.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(uLobbyUI);

namespace {

constexpr int kPopupDepth = 1;
constexpr double kRefreshSeconds = 3;
// Both ends count. Ranking 1 lies outside the range and raises no notice, and so does 0.
constexpr int kBestNoticedRanking = 2, kWorstNoticedRanking = 50;
constexpr int kNoticeHourUtc = 2;
// The bottom bar has one position for both states, so only the top bar travels, between 34 and
// 174.
constexpr float kMenuOpenTop = 174, kMenuClosedTop = 34, kMenuBottom = -22;
constexpr int kFreeBoxSlot = 0;

/// By the player's `UIState`.
constexpr std::pair<int, const char*> kLockTutorials[] = {{0, "TutorialData_Looy_SPG_Lock.txt"},
                                                          {2, "TutorialData_Looy_SPG_UnLock.txt"}};

Ref<sMGRPlayer> Player() {
    return sMGRPlayer::Instance();
}

void PlaySound(std::string_view name) {
    sMGRGameSound::Instance()->PlayUISnd(name);
}

void PlayLockTutorial() {
    // The lock scripts wait until the growth tutorial is complete. After that, a UIState other
    // than 0 or 2 plays nothing.
    if (!Player()->IsCompleteTutorial(E_ACHIEVEMENT_TYPE::eRT_SFG_TUTORIAL)) return;
    for (const auto& [state, file] : kLockTutorials) {
        if (state != Player()->UIState()) continue;
        const auto tutorial = sMGRTutorial::Instance();
        tutorial->Complete(false);
        tutorial->LoadActionList(file);
        tutorial->Play(false);
    }
}

}  // namespace

void uLobbyUI::Initialize(int aiChampTID, int aiDeckIndex) {
    // ClearPacketHandler removes these two by the same object and method, so a handler added here
    // needs its counterpart there.
    sMGR_Web::Instance()->AddHandler(E_REQUEST::eRT_MY_STATUS, {this, &uLobbyUI::Ack_MY_STATUS});
    sMGR_Web::Instance()->AddHandler(E_REQUEST::eRT_JOIN_ROOM, {this, &uLobbyUI::Ack_JOIN_ROOM});
    miChampIndex = aiChampTID;
    miDeckIndex = aiDeckIndex;

    const auto system = sMGRSystem::Instance();
    // The popups are kept when Initialize runs again.
    if (!mLobbyPopup) mLobbyPopup = system->CreatePopup<uLobbyPopup>("prefabUI/Popup/prPopup_Lobby", kPopupDepth);
    if (!mInspectionPopup) {
        mInspectionPopup = system->CreatePopup<uInspectionPopup>("prefabUI/Popup/prPopup_Inspection", kPopupDepth);
        mInspectionPopup->SetManager(this);
    }
    // Needed before the first SetLobbyInfo, because ShowRank uses the grade view without a check.
    _mMatchGrade = InstantiateUnder<uMatchGrade>(uMatchGrade::kTemplate, _TransGrade);
    SelectChamp(aiChampTID, aiDeckIndex);
    _LabelInfo->SetText(LocalText("lobby_runmatch_guide"));
}

void uLobbyUI::SetManager(Ref<ILobbyUIManager> aManager) {
    mManager = std::move(aManager);
    // Initialize does not hand the manager on, so the popup has to exist by now to get it.
    if (mLobbyPopup) mLobbyPopup->SetManager(mManager);
}

void uLobbyUI::ClearPacketHandler() {
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_MY_STATUS, {this, &uLobbyUI::Ack_MY_STATUS});
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_JOIN_ROOM, {this, &uLobbyUI::Ack_JOIN_ROOM});
}

void uLobbyUI::Open(int aiChampTID, int aiDeckIndex) {
    // No button should work on old data. SetLobbyInfo enables the panel again, at once or when the
    // reply has come.
    SetEnabled(false);
    miChampIndex = aiChampTID;
    miDeckIndex = aiDeckIndex;
    SetActive(true);
    Close();
    if (!sMGRPlayer::Check()) return;

    SelectChamp(aiChampTID, aiDeckIndex);
    UpdateNickName();
    _mSFGButton->SetActive(Player()->SFGEnable());

    // The first opening only notes the time and shows what the player manager holds. One 2 seconds
    // later shows it again and leaves the time alone, so quick reopening cannot put off a refresh.
    // One 10 seconds later is stale: it notes the new time and fetches.
    const bool isStale = _mopenTime > 0 && !Time::IsWithin(_mopenTime, kRefreshSeconds);
    if (isStale || _mopenTime == 0) _mopenTime = Time::Now();
    if (isStale) {
        Player()->StartRoutine(Player()->CoLobbyInfo({this, &uLobbyUI::SetLobbyInfo}));
    } else {
        SetLobbyInfo();
    }
}

void uLobbyUI::Close() {
    // Goes through the button's handler, which does nothing, and makes no sound, when the menu is
    // already folded.
    OnClick_DeckDisableButton();
    bExpToggle = false;
    if (_ObjExp) _ObjExp->SetActive(bExpToggle);
    OnClick_Hide_BattleInfo();
}

void uLobbyUI::SelectChamp(int aiChampTID, int aiDeckIndex) {
    // An unknown TID leaves mChampInfo empty: the deck menu keeps its former content, and
    // MatchingCheck refuses to start a match. The TID itself is not stored here; Initialize and
    // Open write miChampIndex.
    mChampInfo = Player()->FindItem<uChampInfo>(aiChampTID);
    if (!mChampInfo) return;
    miDeckIndex = aiDeckIndex;
    RefillDeckMenu();
}

void uLobbyUI::UpdateNickName() {
    _LabelName->SetText(Player()->NickName());
}

void uLobbyUI::SetLobbyInfo() {
    // This also runs as the callback of the fetch that Open starts, so the connecting state is
    // ended here.
    sMGRSystem::Instance()->SetConnecting(false);
    SetEnabled(true);
    _LabelLevel->SetText(std::to_string(Player()->Level()));
    ShowRank();
    ShowExperience();
    UpdateBadge();
    RaiseNotices();
    PlayLockTutorial();
    _mQuestEffect->SetActive(Player()->GetCount<uDailyQuestInfo>([](const auto& quest) { return quest.IsSpecial; }) >
                             0);
}

void uLobbyUI::ShowRank() {
    const auto player = Player();
    const auto* rank = FindRow<uRankTemplate>(player->RankPoint());
    // Without a row for the rank points the stack is hidden, and the grade keeps what it showed
    // before.
    _mVictoryStackRoot->SetActive(rank && rank->mi_continue_bonus_apply);
    if (!rank) return;
    sAnalytics::SetAnalytics_UserGrade(rank->mi_rank_type);
    // A stack of 3 lights the first three sprites. One larger than the row of sprites lights them
    // all.
    for (int i = 0; i < std::ssize(_mSpriteVictoryStack); ++i)
        _mSpriteVictoryStack[i]->SetActive(i < player->VictoryStack());
    _mMatchGrade->SetRankPoint(player->RankPoint(), player->ChallengerPoint(), player->ChellengerRanking());
}

void uLobbyUI::ShowExperience() {
    // With 100 per level, 250 points show as 50 / 100 and a half-full bar. A zero or negative
    // setting counts as 0, which gives 0 / 0 and an empty bar instead of a division by zero.
    const int perLevel = std::max(GameValue(E_GAMEVALUE_KEY::E_MaxExp), 0);
    const int earned = perLevel > 0 ? Player()->Exp() % perLevel : 0;
    if (_ProgressExp) _ProgressExp->SetValue(static_cast<float>(earned) / static_cast<float>(std::max(perLevel, 1)));
    _LabelExp->SetText(Format("{0} / {1}", earned, perLevel));
}

void uLobbyUI::RaiseNotices() {
    const auto player = Player();
    // A season result takes the place of the player's own ranking notice. The new champions and
    // the package are looked at in either case.
    if (const auto season = player->SeasonResult()) {
        mManager->OpenSeasonResult(*season);
    } else if (const int place = player->ChellengerRanking();
               place >= kBestNoticedRanking && place <= kWorstNoticedRanking) {
        ShowMyGradeOnceADay();
    }
    if (const auto champions = player->NewChamp()) mManager->OpenRandomRewardPopUp_Champ(*champions);
    if (player->ExistNewPackage()) {
        mManager->ShowLobbyAlram();
        // Dropped once shown, or the next SetLobbyInfo would raise it again.
        player->SetExistNewPackage(false);
    }
}

void uLobbyUI::ShowMyGradeOnceADay() {
    const DateTime now = Clock::UtcNow();
    // The stored time is the earliest moment for the next popup. When none can be read, today at
    // 02:00 UTC stands in: at 01:30 nothing is shown, at 09:00 the popup appears and the next
    // refresh time is stored.
    if (DateTime::Parse(sMGRPlayer::GetRankPopupTime()).value_or(now.Date().AddHours(kNoticeHourUtc)) >= now) return;
    mLobbyPopup->ShowMyGradePopup(Player()->RankPoint(), Player()->ChellengerRanking(), Player()->ChallengerPoint());
    sMGRPlayer::SetRankPopupTime(uUIUtil::GetNextRefreshTime().ToString());
}

void uLobbyUI::ShowLevelUpPopup(int aLevel, int aGem) {
    if (mLobbyPopup) mLobbyPopup->ShowLevelUpPopup(aLevel, aGem);
}

void uLobbyUI::UpdateBadge() {
    // Without a player the button shows its off state, as GetBadgeCount must not be reached then.
    const bool hasPrize = sMGRPlayer::Check() && Player()->GetBadgeCount(BADGE_TYPE::DAILY_PRIZE) > 0;
    _mDialyPrize._mRoot->SetActive(true);
    _mDialyPrize._mOn->SetActive(hasPrize);
    _mDialyPrize._mOff->SetActive(!hasPrize);
    uDummyBaseUI::UpdateBadge();
}

void uLobbyUI::OnUpdate() {
    if (!sMGRPlayer::Check()) return;
    const double left = Player()->VictoryEndTime() - Clock::LocalNow();
    // The fraction is cut off, so 0 still means less than a second left. Time that has run out is
    // -1, which sets it apart and gets the closing text written once.
    const int seconds = left > 0 ? static_cast<int>(left) : -1;
    // Stores the new value and compares the old one in a single step. An empty value equals no
    // number, so the first frame writes the label.
    if (std::exchange(mShownResetSeconds, seconds) == seconds) return;
    // The full bar is one day: with six hours left it stands at 0.25.
    if (left > 0) _mProgressVictoryStackRefreshTime->SetValue(static_cast<float>(left / DateTime::kSecondsPerDay));
    _mLabelVictoryStackRefreshTime->SetText(
        LocalText("etc_com_time_delete", left > 0 ? uUIUtil::GetTimeText(left) : "0"));
}

void uLobbyUI::OnChangeLanguage() {
    // Selecting the same champion again rewrites its name in the new language.
    SelectChamp(miChampIndex, miDeckIndex);
    UpdateBadge();
    _LabelInfo->SetText(LocalText("lobby_runmatch_guide"));
    // Makes the next frame write the countdown again, even within the same second.
    mShownResetSeconds.reset();
}

void uLobbyUI::RefillDeckMenu() {
    if (mChampInfo) _mDeckAnimationMenu.UpdateDeckSlot(*mChampInfo, miDeckIndex);
}

void uLobbyUI::OnClick_DeckButton() {
    PlaySound("Ui_Lobby_3010");
    _mDeckAnimationMenu.Open(kMenuOpenTop, kMenuBottom);
    RefillDeckMenu();
}

void uLobbyUI::OnClick_DeckDisableButton() {
    if (!_mDeckAnimationMenu.IsMenuShown()) return;
    PlaySound("Ui_Lobby_3011");
    _mDeckAnimationMenu.Close(kMenuClosedTop, kMenuBottom);
}

void uLobbyUI::OnClick_DeckListButton(Ref<SceneObject> aSlotObject) {
    // An object that is no slot selects deck 0.
    miDeckIndex = _mDeckAnimationMenu.IndexOf(aSlotObject);
    // The manager learns of the choice before the list is redrawn and folded.
    mManager->SetChampInfo(miChampIndex, miDeckIndex);
    RefillDeckMenu();
    OnClick_DeckDisableButton();
}

// Gives a reference, so a manager must be set even for callers that ignore the result and only
// want the sound.
ILobbyUIManager& uLobbyUI::Clicked() const {
    PlaySound("Ui_Common_1001");
    return *mManager;
}

void uLobbyUI::OnClick_FreeRewardBox() {
    Clicked();
    const auto box = Player()->GetItem<uFreeRewardBoxInfo>(0);
    // With no box, or none left in it, the press only makes its sound.
    if (box && box->GetBoxCount() > 0)
        Player()->StartRoutine(Player()->CoOpenRewardBox(kFreeBoxSlot, {this, &uLobbyUI::OpenRandomRewardPopUp}));
}

void uLobbyUI::OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) {
    mManager->OpenRandomRewardPopUp(aBoxTID, aProducts);
    UpdateBadge();
}

void uLobbyUI::OnClick_Event() {
    Clicked().OpenAttendanceUI(_DEFINE::siVoid_Value);
}

void uLobbyUI::OnClick_Show_BattleInfo() {
    // A toggle, in spite of the name: a second press hides the text. OnClick_Hide_BattleInfo and
    // Close only ever hide it.
    _LabelInfo->SetActive(!_LabelInfo->Object()->IsActiveSelf());
}

void uLobbyUI::OnClick_Hide_BattleInfo() {
    _LabelInfo->SetActive(false);
}

void uLobbyUI::OnClick_ColosseumMatching() {
    Debug::LogError("OnClick_ColosseumMatching");
}

void uLobbyUI::OnClick_GuildMatching() {
    Debug::LogError("OnClick_GuildMatching");
}
