/*
 * Shows the player's record in a lobby window whose profile tab is filled only after a server
 * refresh. Opening the window or picking the tab hides the tab's root and starts a routine; on
 * success the routine has `Profile` read the shared player object and show itself, and on failure
 * the manager closes the window. The season countdown is worked out again at fixed steps while its
 * flag is set. Sharing runs as a chain of callbacks: the share result, then the reward request on
 * the player's object, then the message and the refreshed reward marker.
 */
#include "lobby/profile/personal_info_ui.h"

#include <cmath>

#include "account/auth/auth_manager.h"
#include "account/match_grade.h"
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/lobby_results.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/define.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/scale_bg_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/app/device.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uPersonalInfoUI);

namespace {

Ref<sMGRPlayer> Player() {
    return sMGRPlayer::Instance();
}

// Both collection numbers use this test, so the one hidden minion is left out of the owned count
// and of the total alike.
bool IsCountedMinion(const uCardInfo& aCard) {
    return aCard.CardTemplate->miCardType == E_CARD_TYPE::eCT_MINION &&
           aCard.CardTemplate->miTID != _DEFINE::siHideMinionTID;
}

}  // namespace

void uPersonalInfoUI::Init() {
    _sTabMgr->InitTabMgr({this, &uPersonalInfoUI::OnClick_Tab});
    // Makes the two grade emblems once; each later filling of the tab only sets their rank.
    _mProfile.Init();
}

void uPersonalInfoUI::Open() {
    SetActive(true);
    _sTabMgr->SelectAccTab(kProfileTab, true);
    SelectTab(kProfileTab);
    // Must follow `SelectTab`, which clears the flag for whichever tab it is given.
    mbCountingDown = true;
}

void uPersonalInfoUI::SelectTab(int aiTab) {
    // Hidden even when the profile tab is chosen again, so old values are not on view while the
    // new request runs.
    _mProfile._mRoot->SetActive(false);
    mbCountingDown = false;
    if (aiTab != kProfileTab) return;
    // A repeated click drops the load still under way, so that only the latest one fills the tab.
    mLoading.Stop();
    mLoading = StartRoutine(CoLoadProfile());
}

Routine uPersonalInfoUI::CoLoadProfile() {
    // A failed request has shown its error: the window then gives the lobby back.
    if (!co_await Player()->CoRefreshProfile()) co_return mManager->ClosePersonalInfo();
    _mProfile.Open();
}

void uPersonalInfoUI::OnClick_Tab(int aiTab) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    SelectTab(aiTab);
}

void uPersonalInfoUI::Close() {
    SetActive(false);
}

void uPersonalInfoUI::OnClick_Close() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    mManager->ClosePersonalInfo();
}

void uPersonalInfoUI::OnFixedStep() {
    if (mbCountingDown) _mProfile.ShowCountdown();
}

// The result comes back in `OnShared`, which asks for the reward only on success;
// `OnShareRewarded` then updates the lobby and this window.
void uPersonalInfoUI::OnClick_Share() {
    sMGRSystem::Instance()->_sAuthManger()->ShareFacebook("", "", {this, &uPersonalInfoUI::OnShared});
}

void uPersonalInfoUI::OnShared(bool abSuccess) {
    if (!abSuccess) return sMGRSystem::Instance()->ShowErrorMessage(LocalText("facebook_feed_notice"));
    // On the player's object, as the window may have been closed while the other app was in front.
    Player()->StartRoutine(Player()->CoShareReward({this, &uPersonalInfoUI::OnShareRewarded}));
}

void uPersonalInfoUI::OnShareRewarded(int aBoxTID, const std::vector<ProductContent>&) {
    // The reward can arrive after the window was closed, so the manager is tested before anything
    // is touched.
    if (!mManager) return;
    mManager->UpdateUI();
    // A box without a row costs only the message: the marker below is still brought up to date.
    if (const auto* box = FindRow<uBoxRewardTemplate>(aBoxTID))
        mManager->ShowLobbyMessage(LocalText("Info_reward_message_02", LocalText(box->ms_reward_name)));
    _mProfile._mEnableShaerReward->SetActive(Player()->EnableShareReward());
}

void uPersonalInfoUI::Profile::Init() {
    _mHighGrade = InstantiateUnder<uMatchGrade>(uMatchGrade::kTemplate, _trHighGrade);
    _mCurrentGrade = InstantiateUnder<uMatchGrade>(uMatchGrade::kTemplate, _trCurrentGrade);
}

// Reads whatever the player object holds now, so it has to run after `CoRefreshProfile` has
// succeeded.
void uPersonalInfoUI::Profile::Open() {
    const auto player = Player();
    _mRoot->SetActive(true);
    _mEnableShaerReward->SetActive(player->EnableShareReward());
    ShowExperience();
    _lbGuildLevel->SetText(ToText(player->Level()));
    _lbName->SetText(player->NickName());
    const auto profile = player->PofileData();
    _lbWinCnt->SetText(ToText(profile ? profile->WinCnt : 0));

    // Owned cards pass the same test as the total plus `IsExist`, so the first number cannot
    // exceed the second.
    const int owned =
        player->GetCount<uCardInfo>([](const uCardInfo& card) { return card.IsExist() && IsCountedMinion(card); });
    const int all = player->GetCount<uCardInfo>([](const uCardInfo& card) { return IsCountedMinion(card); });
    _lbMinionCnt->SetText(Format("{0} / {1}", owned, all));
    ShowMostChampion(profile ? profile->MostChampTID : 0);

    // Without profile data the wins show 0, champion 0 hides the picture, and rank -1 hides the
    // emblem unless a row has that key.
    ShowGrade(profile ? profile->BestRankTID : -1, *_trHighGrade, _mHighGrade, *_lbGradeName);
    // Counted afresh, as the reply has just moved the season's end.
    ShowCountdown();
    // Visibility is decided only here, from the value `ShowCountdown` has just stored. If the
    // season ends while the tab is open, the label stays and its time reads "0".
    _lbRemainTime->Object()->SetActive(_mReaminTime >= 0);
    _lbSeasonName->SetText(LocalText("Info_season", player->SeasonID()));
    // The rank points themselves serve as the key of the rank row. The row is kept because the
    // percentage line below comes from it and is hidden without it.
    const auto* current = ShowGrade(player->RankPoint(), *_trCurrentGrade, _mCurrentGrade, *_lbCurrentGradeName);
    _lbPercent->SetActive(current != nullptr);
    if (current) _lbPercent->SetText(LocalText("Info_season_rank", current->mf_rank_rate));
}

void uPersonalInfoUI::Profile::ShowExperience() const {
    // A missing value reads as -1, which shows an empty bar and "0 / -1".
    const auto max = static_cast<float>(StaticTable::Instance()->GetGameValue_Int("account_exp_lv_1"));
    // Experience is a running total and each level takes the same amount, so the remainder is the
    // progress within the present level: with 250 points and 100 per level, `cur` is 50 and both
    // bars stand at 0.5.
    const float cur = std::fmod(static_cast<float>(Player()->Exp()), max);
    _ProgressExp->SetValue(cur / max);
    _ProgressExpGauge->SetValue(cur / max);
    _lbProgressvalue->SetText(Format("{0} / {1}", cur, max));
}

void uPersonalInfoUI::Profile::ShowMostChampion(int aiChampTID) const {
    // An identifier below 1 means that there is no favourite, so no row is looked up.
    const auto* champ = aiChampTID < 1 ? nullptr : FindRow<uChampTemplate>(aiChampTID);
    const auto* skin = champ ? FindRow<uSkinTemplate>(champ->miDefaultSkinTID) : nullptr;
    // The picture is that of the champion's default skin, so a champion whose skin row is missing
    // is hidden just like a missing champion.
    _spChamp->SetActive(skin != nullptr);
    _lbChampName->SetActive(skin != nullptr);
    if (!skin) return;
    _spChamp->SetSpriteName(skin->ms_image_small);
    _lbChampName->SetText(LocalText(champ->mstrName));
}

const uRankTemplate* uPersonalInfoUI::Profile::ShowGrade(int aiRankTID, SceneObject& aPlace,
                                                         const Ref<uMatchGrade>& aGrade, Label& aName) {
    const auto* rank = FindRow<uRankTemplate>(aiRankTID);
    aPlace.SetActive(rank != nullptr);
    aName.SetActive(rank != nullptr);
    if (!rank) return nullptr;
    // The emblem may be absent; the place and the name are then still shown.
    if (aGrade)
        aGrade->SetRank(rank->mi_rank_type, rank->mi_rank_tier, rank->mi_rank_nowstar, rank->mi_rank_maxstar, -1, 0);
    const std::string name = LocalText(rank->ms_rank_name);
    // The top rank goes by its name alone, while others add their tier: the name "Gold" with tier
    // 2 reads "Gold 2".
    aName.SetText(rank->mi_rank_type == E_RANK_TYPE::eRT_CHALLENGER ? name
                                                                    : Format("{0} {1}", name, rank->mi_rank_tier));
    return rank;
}

void uPersonalInfoUI::Profile::ShowCountdown() {
    _mReaminTime = Player()->SeasonEndTime() - Clock::LocalNow();
    // Only a negative rest is replaced by "0", so a season already over never shows a negative
    // time; exactly 0 still goes through `GetTimeText`.
    const std::string left = _mReaminTime >= 0 ? uUIUtil::GetTimeText(_mReaminTime) : "0";
    _lbRemainTime->SetText(LocalText("Info_season_date", left));
}
