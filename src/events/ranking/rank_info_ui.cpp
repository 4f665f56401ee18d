/*
 * Shows the ranking of the current or the previous season, the season's rewards, and a tooltip for
 * a listed player. Open clears the view and selects the ranking tab, which shows a recent answer
 * again or requests a new one. The answer for the current season is kept in mCurrenRanking and is
 * needed before the previous season can be shown, because its prevStatus says whether there is one
 * and supplies the number in the title. Both seasons share one grid, one heading and one line for
 * the player, so each Show method fills them anew. The countdown runs on the fixed step while the
 * current season is on screen.
 */
#include "events/ranking/rank_info_ui.h"

#include "account/auth/auth_manager.h"
#include "account/badge_types.h"
#include "account/match_grade.h"
#include "account/player_manager.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/scale_bg_label.h"
#include "frame/widgets/ui_util.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uRankInfoUI);

namespace {

// These are the IDs that the tab widget reports and also the positions in mTabContents, so both
// have to keep the same order.
constexpr int kRankingTab = 0, kRewardTab = 1;
constexpr int kFirstPlace = 1, kLastPlace = 100;
constexpr double kSecondsFresh = 10;
constexpr int kDefaultRewardGroup = 1;
constexpr const char* kNoPrevRanking = "popup_season_help_02";

bool IsChallenger(const uRankTemplate* aRank) {
    return aRank && aRank->mi_rank_type == E_RANK_TYPE::eRT_CHALLENGER;
}

// The rank type has to match the row. The place counts for challengers alone, with both limits
// included: a challenger row for 2 to 10 is earned at place 10 but not at 11, while a row of
// another type is earned at any place. A player without a rank row earns nothing.
bool Earns(const uSeasonRewardTemplate& aReward, const uRankTemplate* aRank, int aiPlace) {
    if (!aRank || aRank->mi_rank_type != aReward.mi_season_rank_type) return false;
    return !IsChallenger(aRank) ||
           (aiPlace >= aReward.mi_season_ranking_min && aiPlace <= aReward.mi_season_ranking_max);
}

}  // namespace

void uRankInfoUI::Init() {
    UseCells<uRankInfoSlot>(*mGrid, "prefabUI/SlotUI/prRankInfoSlot", this);
    // The reward cells get the reward tab as their manager, since it is the one that answers
    // GetColor.
    UseCells<uSeasonRewardSlot>(*mRankRewad.GridReward, "prefabUI/SlotUI/prSeasonRewardSlot", &mRankRewad);
    mRankToolTip.mMatchGrade = InstantiateUnder<uMatchGrade>(uMatchGrade::kTemplate, mRankToolTip.TransGrade);
    sTabMgr->InitTabMgr({this, &uRankInfoUI::OnClick_Tab});
}

void uRankInfoUI::Open() {
    // Stops the countdown until ShowSeasonHead starts it again, so that no time is written before
    // a season is shown.
    mbCountingDown = false;
    ShowLines({});
    ObjPrevSeason->SetActive(false);
    ObjCurrentSeason->SetActive(false);
    mRankToolTip.Close();
    SetActive(true);
    uDummyBaseUI::Open();
    UpdateBadge();
    mEnableShaerReward->SetActive(sMGRPlayer::Instance()->EnableShareReward());
    sTabMgr->SelectAccTab(kRankingTab, true);
    ShowTab(kRankingTab);
}

void uRankInfoUI::Close() {
    SetActive(false);
    mRankToolTip.Close();
}

void uRankInfoUI::OnClick_Close() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    mManager->CloseRankInfo();
    sMGRPlayer::Instance()->HideBadge(BADGE_TYPE::RANK_CHALLENGER);
}

void uRankInfoUI::OnClick_Tab(int aiTabID) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    // Other IDs are dropped here, because ShowTab expects one that has an entry in mTabContents.
    if (aiTabID == kRankingTab || aiTabID == kRewardTab) ShowTab(aiTabID);
}

void uRankInfoUI::ShowTab(int aiTabID) {
    for (const int tab : {kRankingTab, kRewardTab}) mTabContents[tab]->SetActive(tab == aiTabID);
    // Going back to the ranking tab leads to the current season, even if the previous one was on
    // screen when the tab was left.
    aiTabID == kRankingTab ? OnClick_CurrentSeason() : mRankRewad.Open();
}

void uRankInfoUI::OnClick_CurrentSeason() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    // For 10 seconds after a request no further one is sent. If its answer is here it is shown
    // again; if not, the click does nothing and Ack_RankingList fills the window later.
    if (mopenTime != 0 && Time::IsWithin(mopenTime, kSecondsFresh)) {
        if (mCurrenRanking) ShowCurrentSeason();
        return;
    }
    mopenTime = Time::Now();
    sMGR_Web::Instance()
        ->request_RANKING_LIST(false, kFirstPlace, kLastPlace)
        .OnAnswer({this, &uRankInfoUI::Ack_RankingList});
}

void uRankInfoUI::Ack_RankingList(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<RankingListAck>(astrJson);
    // An unreadable answer leaves the ranking held so far in place.
    if (!ack) return;
    mCurrenRanking = ack;
    // The seconds left become a fixed end time: 90 seconds received at 12:00:00 give 12:01:30. The
    // countdown then compares clocks and does not drift with the length of the steps.
    mCurrentSeasonEndTime = Clock::LocalNow().AddSeconds(ack->seasonLeftSec);
    ShowCurrentSeason();
}

void uRankInfoUI::ShowCurrentSeason() {
    ShowSeasonHead(true, sMGRPlayer::Instance()->SeasonID());
    ShowLines(OrEmpty(mCurrenRanking->rankingList));
    const auto& mine = mCurrenRanking->myRanking;
    if (!mine) return TransChampImg->SetActive(false);
    const bool challenger = IsChallenger(FindRow<uRankTemplate>(mine->curRank));
    // A challenger with ranking 0 sees the rank's rate in place of a number, but still the score.
    // Players of other ranks see the rate and "-".
    ShowOwnLine(*mine, challenger && mine->ranking != 0, challenger);
}

void uRankInfoUI::OnFixedStep() {
    if (!mbCountingDown) return;
    mReaminTime = mCurrentSeasonEndTime - Clock::LocalNow();
    // Once the end has passed, the label keeps the last text that was written.
    if (mReaminTime >= 0) ScaleLabelTime->SetText(LocalText("Info_season_date", uUIUtil::GetTimeText(mReaminTime)));
}

void uRankInfoUI::OnClick_PrevSeason() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    if (!mCurrenRanking) return;
    // A negative status and 0 lead to different messages. A positive one is used by ShowPrevSeason
    // as the number of the previous season.
    if (mCurrenRanking->prevStatus < 0) return Tell(kNoPrevRanking);
    if (mCurrenRanking->prevStatus == 0) return Tell("popup_season_help");
    // Unlike the current ranking, this one has no time limit: once received it is shown again
    // without a request. After a failed answer it is still null, so the next click asks again.
    if (mPrevRanking) return ShowPrevSeason();
    // Keeps repeated clicks from sending a second request while the first is open.
    if (mPrevTicket.IsPending()) return;
    mPrevTicket = sMGR_Web::Instance()->request_RANKING_LIST(true, kFirstPlace, kLastPlace);
    mPrevTicket.OnAnswer({this, &uRankInfoUI::Ack_Prev_RankingList});
}

void uRankInfoUI::Ack_Prev_RankingList(const std::string& astrJson) {
    mPrevRanking = uJsonParser::Deserialize<RankingListAck>(astrJson);
    if (mPrevRanking) ShowPrevSeason();
}

void uRankInfoUI::ShowPrevSeason() {
    // Returns before the heading changes, so the current season stays on screen behind the
    // message.
    if (OrEmpty(mPrevRanking->rankingList).empty()) return Tell(kNoPrevRanking);
    ShowSeasonHead(false, mCurrenRanking->prevStatus);
    ShowLines(*mPrevRanking->rankingList);
    // For the previous season the place alone decides: above 0 both place and score are shown,
    // otherwise the rate and "-".
    if (const auto& mine = mPrevRanking->myRanking) return ShowOwnLine(*mine, mine->ranking > 0, mine->ranking > 0);
    LabelRate->SetText("-");
    LabelName->SetText(sMGRPlayer::Instance()->NickName());
    TransChampImg->SetActive(false);
    LabelScore->SetText("-");
}

void uRankInfoUI::ShowSeasonHead(bool abCurrent, int aiSeason) {
    IsCurrentRankingTab = mbCountingDown = abCurrent;
    // Each button shows while the other season is on screen: with the current season displayed,
    // the one that leads to the previous season is active.
    ObjPrevSeason->SetActive(IsCurrentRankingTab);
    ObjCurrentSeason->SetActive(!IsCurrentRankingTab);
    AlignLabelTitle->SetText(LocalText("Info_season", aiSeason));
    ScaleLabelTime->SetActive(IsCurrentRankingTab);
}

void uRankInfoUI::ShowLines(const std::vector<RankingInfo>& aLines) {
    mObjScrollView->SetActive(!aLines.empty());
    mObjEmptyText->SetActive(aLines.empty());
    // The old lines stay in the hidden grid and are cleared when the next list with entries
    // arrives.
    if (aLines.empty()) return;
    mGrid->Clear();
    for (const RankingInfo& line : aLines) mGrid->Add(std::make_shared<RankContent>(line));
    mGrid->Refresh();
}

void uRankInfoUI::ShowOwnLine(const RankingInfo& aMine, bool abPlaced, bool abScored) {
    LabelName->SetText(aMine.nick.value_or(""));
    LabelRate->SetText(abPlaced ? ToText(aMine.ranking) : RankRateText(aMine.curRank));
    LabelScore->SetText(abScored ? ToText(aMine.challScore) : "-");
    ShowChampImage(*TransChampImg, aMine.champType);
}

void uRankInfoUI::Tell(std::string_view astrKey) const {
    mManager->ShowLobbyMessage(Format(LocalText(astrKey)));
}

void uRankInfoUI::ShowRankInfo(int aiIndex, const SceneObject& aLine) {
    if (const auto line = std::dynamic_pointer_cast<RankContent>(mGrid->ItemAt(aiIndex)))
        mRankToolTip.Open(line->mRankInfo, aLine);
}

void uRankInfoUI::OnClick_CloseTooltip() {
    mRankToolTip.Close();
    // A click on a line turns on its selection mark, and the cell's UpdateData turns it off; the
    // refresh is there to have the cells filled again.
    mGrid->Refresh();
}

void uRankInfoUI::RankToolTip::Open(const RankingInfo& aInfo, const SceneObject& aLine) const {
    mRoot->SetActive(true);
    WinCnt->SetText(LocalText("Info_personal_win_cnt", aInfo.win));
    const auto* best = FindRow<uRankTemplate>(aInfo.bestRank);
    // A player whose best rank has no row gets "-" and no grade image, so nothing from the player
    // shown before remains.
    TransGrade->SetActive(best != nullptr);
    if (best) mMatchGrade->SetRank(best->mi_rank_type, -1, -1, -1, -1, 0);
    LabelGarde->SetText(best ? LocalText(best->ms_rank_name) : "-");
    Vector3 position = mRootMove->Position();
    // The tooltip moves to the height of the clicked line and keeps its own x and z.
    position.y = aLine.Position().y;
    mRootMove->SetPosition(position);
}

void uRankInfoUI::RankReward::Open() {
    const auto player = sMGRPlayer::Instance();
    mRoot->SetActive(true);
    const auto* season = FindRow<uSeasonTemplate>(player->SeasonID());
    // A season without a row falls back to reward group 1. The title still names the season the
    // player is in.
    const int group = season ? season->mi_season_reward_group_id : kDefaultRewardGroup;
    lbTitle->SetText(LocalText("Info_season_reward", player->SeasonID()));

    GridReward->Clear();
    const auto* rank = FindRow<uRankTemplate>(player->RankPoint());
    for (const uSeasonRewardTemplate& row : StaticTable::Instance()->CheckCreated<uSeasonRewardTemplate>()) {
        if (row.mi_season_group_id != group) continue;
        // Each row of the group is listed, earned or not; the flag marks the player's own. A
        // missing rank gives false for them all.
        GridReward->Add(std::make_shared<uSeasonRewardData>(row, rank, Earns(row, rank, player->ChellengerRanking())));
    }
    GridReward->Refresh();
}

RankRewardColor uRankInfoUI::RankReward::GetColor(int aiIndex) const {
    // An index outside the sets takes the first one. At least one set has to be configured, as
    // at() throws on an empty vector.
    return mColorSets.at(aiIndex >= 0 && aiIndex < std::ssize(mColorSets) ? aiIndex : 0);
}

void uRankInfoUI::OnClick_Share() {
    sMGRSystem::Instance()->_sAuthManger()->ShareFacebook("", "", {this, &uRankInfoUI::OnShared});
}

void uRankInfoUI::OnShared(bool abSuccess) {
    if (!abSuccess) return sMGRSystem::Instance()->ShowErrorMessage(LocalText("facebook_feed_notice"));
    // On the player's object, as the window may have been closed while the other app was in front.
    const auto player = sMGRPlayer::Instance();
    player->StartRoutine(player->CoShareReward({this, &uRankInfoUI::OnShareRewarded}));
}

void uRankInfoUI::OnShareRewarded(int aBoxTID, const std::vector<ProductContent>&) {
    // The routine runs on the player's object and can end after this window has lost its manager.
    if (!mManager) return;
    mManager->UpdateUI();
    if (const auto* box = FindRow<uBoxRewardTemplate>(aBoxTID))
        mManager->ShowLobbyMessage(LocalText("Info_reward_message_02", LocalText(box->ms_reward_name)));
    // Asks the player again, as Open does, so that the share reward mark follows the state after
    // the reward.
    mEnableShaerReward->SetActive(sMGRPlayer::Instance()->EnableShareReward());
}
