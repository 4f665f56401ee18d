/*
 * Leads the player through the end of a match as a small state machine over `meResultPhase`.
 * `Initialize` copies the player's state from before the match, turns `win_result` into an outcome
 * and takes the ranked or the unranked path. Clicks and expired countdowns both go through
 * `OnClick`, which moves from the outcome to a reward page and from there to the callback. Each
 * change of phase stops the running routines, so that the timers of one page cannot act on the
 * next. The animated counters run from the copied values to those in `msGameResult`.
 */
#include "battleview/panels/in_game_result_popup.h"

#include "account/auth/auth_manager.h"
#include "account/match_grade.h"
#include "data/static_table.h"
#include "frame/define.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "net/records/match_records.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uInGameResultPopup);

namespace {

using enum uInGameResultPopup::E_RESULT_PHASE;

/// By `win_result`.
constexpr std::array kOutcomes{eRP_DEFEAT, eRP_VICTORY, eRP_DRAW};
// How long each rank stays on the emblem while it steps towards the result.
constexpr float kRankStepSeconds = 0.5f;

// A setting of 0 is allowed for: `ShowExperience` then skips the count-up and `SetLevelUI` the
// division.
float ExpPerLevel() {
    return static_cast<float>(GameValue("account_exp_lv_1"));
}

}  // namespace

void uInGameResultPopup::Initialize(std::shared_ptr<GameResultAck> asGameResultAck,
                                    const uInGameSceneValue& asInGameSceneValue, ResultCallback aCallback) {
    Open();
    mCallback = std::move(aCallback);
    msGameResult = std::move(asGameResultAck);
    meMatchingType = asInGameSceneValue.meMatchingType;
    const uInGameSceneValue::uPlayerInfo& player = asInGameSceneValue.mPlayerInfo;
    // These are the starting points of the count-ups and the base for the change in score, so they
    // must come from before the match.
    miPlayerRankTID = player.miRankTID;
    miPlayerChallengeScore = player.miChallengerScore;
    miPlayerLevel = player.miLevel;
    miPlayerExp = player.miExp;
    miChampSkinTID = player.miChampSkinTID;

    const int result = msGameResult->win_result;
    // The value serves as an index below, so one outside the table is logged and leads straight to
    // the plain reward page.
    if (!_DEFINE::Verify::InArray(result, kOutcomes.size())) {
        Debug::LogError(Format("uInGameResultPopup // unknown win_result : {0}", result));
        return SetResultPhase(eRP_NON_REWARD);
    }
    // Both types leave out the rank, but part ways later: after the outcome `OnClick` takes a
    // training match on to a reward page and ends a friend match.
    const bool unranked = meMatchingType == E_MATCHING_TYPE::eMT_MATCHING_TRAINING ||
                          meMatchingType == E_MATCHING_TYPE::eMT_MATCHING_FRIEND;
    unranked ? SetResultPhase_NoRank(kOutcomes[result]) : SetResultPhase(kOutcomes[result]);
}

// Phases

bool uInGameResultPopup::EnterPhase(E_RESULT_PHASE aeResultPhase) {
    // `exchange` stores the new phase and yields the old one. Asking twice for the same phase
    // therefore neither restarts its animation nor starts a second countdown.
    if (std::exchange(meResultPhase, aeResultPhase) == aeResultPhase) return false;
    // Otherwise the countdown of the page just left would still run out and click the new page
    // away.
    StopAllRoutines();
    return true;
}

void uInGameResultPopup::SetResultPhase(E_RESULT_PHASE aeResultPhase) {
    if (!EnterPhase(aeResultPhase)) return;
    switch (aeResultPhase) {
        case eRP_VICTORY: ShowVictory(); break;
        case eRP_DEFEAT: ShowDefeat(); break;
        case eRP_DRAW: ShowDraw(); break;
        // The reward pages return at once, because `ShowRewardPage` starts a countdown of its own
        // and the outcome sound belongs to the first page.
        case eRP_REWARD: return ShowRewardPage(_sResultReward, _strRewardAniName);
        case eRP_NON_REWARD: return ShowRewardPage(_sResultRewardNone, _strNonRewardAniName);
        // `eRP_NONE` ends here; all it does is stop the routines in `EnterPhase`.
        default: return;
    }
    StartRoutine(CoCheckTimeWait_Result());
    PlayOutcomeSound();
}

void uInGameResultPopup::SetResultPhase_NoRank(E_RESULT_PHASE aeResultPhase) {
    if (!EnterPhase(aeResultPhase)) return;
    switch (aeResultPhase) {
        case eRP_VICTORY:
            _sMatchGrade_Victory->SetActive(false);
            _Ani->Play(_strVictoryAniName_NoRank);
            ShowChampion(*_SpriteChamp_Victory);
            break;
        case eRP_DEFEAT:
            _sMatchGrade_Defeat->SetActive(false);
            _Ani->Play(_strDefeatAniName_NoRank);
            break;
        case eRP_DRAW:
            _sMatchGrade_Draw->SetActive(false);
            _Ani->Play(_strDrawAniName_NoRank);
            ShowChampion(*_SpriteChamp_Draw);
            break;
        default: return;
    }
    // The countdown is borrowed from the plain reward page, whose widgets show the seconds left
    // over the outcome.
    StartRoutine(CoCheckTimeWait_Reward(_sResultRewardNone));
    PlayOutcomeSound();
}

void uInGameResultPopup::OnClick(E_POPUP_RESULT aePopupResultType) {
    // The phase is `eRP_NONE` once the answer has been given, so a second click cannot call back
    // again.
    if (meResultPhase == eRP_NONE) return;
    const bool onOutcome = meResultPhase != eRP_REWARD && meResultPhase != eRP_NON_REWARD;
    // A victory goes on to the page with GP, a defeat or a draw to the plain one. A friend match
    // has no second page.
    if (onOutcome && meMatchingType != E_MATCHING_TYPE::eMT_MATCHING_FRIEND)
        return SetResultPhase(meResultPhase == eRP_VICTORY ? eRP_REWARD : eRP_NON_REWARD);
    // Reset before the callback, so that a click arriving while the callback runs is ignored, and
    // the countdown is stopped.
    SetResultPhase(eRP_NONE);
    Callback(aePopupResultType);
}

// Presses OK for a player who does not click in time.
Routine uInGameResultPopup::CoCheckTimeWait_Result() {
    co_await Seconds(static_cast<float>(GameValue("time_gameresult")));
    OnClick(E_POPUP_RESULT::ePR_OK);
}

// Takes the widgets by value, because a coroutine runs on after its caller has returned and a
// reference might no longer be valid by then.
Routine uInGameResultPopup::CoCheckTimeWait_Reward(uResultReward aReward) {
    co_await Seconds(static_cast<float>(GameValue("time_gamereward")));
    aReward._ObjRemain->SetActive(true);
    const auto total = static_cast<float>(GameValue("time_gamerewardshow"));
    // The cast cuts off the fraction, so with a total of 10 seconds the label starts at 9 and ends
    // at 0.
    for (float elapsed = Time::Delta(); elapsed < total; elapsed += Time::Delta()) {
        aReward._LabelRemainTime->SetText(std::to_string(static_cast<int>(total - elapsed)));
        co_await NextFrame();
    }
    OnClick(E_POPUP_RESULT::ePR_OK);
}

// The outcome

void uInGameResultPopup::ShowVictory() {
    _Ani->Play(_strVictoryAniName);
    ShowChampion(*_SpriteChamp_Victory);
    _ObjVictory_DailyWin->SetActive(msGameResult->continue_rank_point > 0);
    if (WasChallenger()) {
        // The sign is part of the text, so the subtraction is turned round in `ShowDefeat`: 1225
        // after 1200 reads "+25" here, 1180 after 1200 reads "-20" there.
        const int gained = msGameResult->challenger_score - miPlayerChallengeScore;
        _ObjChallengeScore_Victory->SetActive(true);
        _LabelChallengerScore_Victory->SetText(LocalText("guide_rank_score", Format("+{0}", gained)));
    }
    ShowRankChange(_sMatchGrade_Victory);
}

void uInGameResultPopup::ShowDefeat() {
    _Ani->Play(_strDefeatAniName);
    const int score = msGameResult->challenger_score;
    // TIDs up to 15 show the first shield. TID 16 shows the second, as does a challenger whose
    // score is 0 after the match. 17 to 90 show neither.
    _ObjDefeat_ShieldStar->SetActive(miPlayerRankTID <= siBronzeTopRankTID);
    _ObjDefeat_ShieldTier->SetActive(miPlayerRankTID == siSilverBottomRankTID || (WasChallenger() && score == 0));
    if (WasChallenger()) {
        const int lost = miPlayerChallengeScore - score;
        _ObjChallengeScore_Defeat->SetActive(true);
        _LabelChallengerScore_Defeat->SetText(LocalText("guide_rank_score", Format("-{0}", lost)));
    }
    ShowRankChange(_sMatchGrade_Defeat);
}

void uInGameResultPopup::ShowDraw() {
    _Ani->Play(_strDrawAniName);
    ShowChampion(*_SpriteChamp_Draw);
    // A draw starts no stepping, so the emblem stays at the rank from before the match.
    SetRankUI(_sMatchGrade_Draw, miPlayerRankTID, msGameResult->challenger_score, msGameResult->ranking);
}

void uInGameResultPopup::ShowChampion(Sprite& aSprite) const {
    const auto* skin = FindRow<uSkinTemplate>(miChampSkinTID);
    aSprite.SetSpriteName(skin ? skin->ms_image_big : "");
}

void uInGameResultPopup::PlayOutcomeSound() const {
    const auto sound = sMGRGameSound::Instance();
    sound->BGM_Stop();
    // A draw shares the sound of a defeat.
    sound->PlayUISnd(meResultPhase == eRP_VICTORY ? "Ui_Ingame_2011" : "Ui_Ingame_2012");
}

void uInGameResultPopup::ShowRankChange(const Ref<uMatchGrade>& aMatchGrade) {
    const GameResultAck& result = *msGameResult;
    // For a challenger the score moves instead of the rank, so the emblem is set to the result at
    // once.
    if (WasChallenger()) return SetRankUI(aMatchGrade, miPlayerRankTID, result.challenger_score, result.ranking);
    // The old rank stands on the emblem until the routine's first wait is over. Points are added
    // straight to the TID: from 14, with 1 point and 1 more for `continue_rank_point`, the steps
    // go to 16.
    SetRankUI(aMatchGrade, miPlayerRankTID, 0, 0);
    StartRoutine(CoUpdateRank(_fRankEventTime, aMatchGrade, miPlayerRankTID,
                              miPlayerRankTID + result.add_rank_point + result.continue_rank_point,
                              result.challenger_score, result.ranking));
}

void uInGameResultPopup::SetRankUI(const Ref<uMatchGrade>& aMatchGrade, int aiRankTID, int aiChallengerScore,
                                   int aiRanking) {
    if (!aMatchGrade->SetRankPoint(aiRankTID, aiChallengerScore, aiRanking)) aMatchGrade->SetActive(false);
}

Routine uInGameResultPopup::CoUpdateRank(float afWait, Ref<uMatchGrade> aMatchGrade, int aiCurrRankTID,
                                         int aiResultRankTID, int aiChallengerScore, int aiRanking) {
    if (afWait >= 0) co_await Seconds(afWait);
    // For equal ranks the step is -1 but is not used, as the loop shows that rank once and breaks.
    const int step = aiCurrRankTID < aiResultRankTID ? 1 : -1;
    // From 16 down to 14 the emblem shows 16, 15 and 14. The loop also ends when `SetRankPoint`
    // answers false, so a target beyond the existing ranks cannot keep it running.
    for (int rank = aiCurrRankTID; aMatchGrade->SetRankPoint(rank, aiChallengerScore, aiRanking); rank += step) {
        co_await Seconds(kRankStepSeconds);
        if (rank == aiResultRankTID) break;
    }
}

// The reward

void uInGameResultPopup::ShowRewardPage(const uResultReward& aReward, const std::string& astrAniName) {
    for (const auto& outcome : {_ObjVictory, _ObjDefeat, _ObjDraw}) outcome->SetActive(false);
    // An unranked outcome may have counted down on it.
    _sResultRewardNone._ObjRemain->SetActive(false);
    _Ani->Play(astrAniName);
    SetPhase_Reward(aReward, astrAniName);
    StartRoutine(CoCheckTimeWait_Reward(aReward));
}

void uInGameResultPopup::SetPhase_Reward(const uResultReward& aReward, const std::string& /*astrAniName*/) {
    const GameResultAck& result = *msGameResult;
    // This one test stands for both widgets, so a page that has the first needs `_ObjShare` too.
    if (aReward._ObjDailyFirstWin) {
        aReward._ObjDailyFirstWin->SetActive(result.daily_1st_win);
        aReward._ObjShare->SetActive(false);
    }
    ShowExperience(aReward);
    // The GP widgets are optional and used below without a test, so just the victory's page may
    // get there.
    if (meResultPhase != eRP_REWARD) return;
    aReward._ObjGpOn->SetActive(!result.daily_gp_limit_apply);
    aReward._ObjGpOff->SetActive(result.daily_gp_limit_apply);
    aReward._LabelGp->SetText(std::to_string(result.add_gp));
}

void uInGameResultPopup::ShowExperience(const uResultReward& aReward) {
    const GameResultAck& result = *msGameResult;
    const bool topLevel = miPlayerLevel == GameValue("account_lv_limit");
    // The level limit goes before the other limits: a player at the top sees a full bar and no
    // note about withheld experience.
    const bool withheld = !topLevel && (result.daily_exp_limit_apply || result.turn_exp_limit_apply);
    aReward._ProgressBarExpOn->SetActive(!withheld);
    aReward._ProgressBarExpOff->SetActive(withheld);
    ProgressBar& bar = withheld ? *aReward._ProgressBarExpOff : *aReward._ProgressBarExpOn;

    // The values 1 and 1 are mere fillers, since `SetLevelUI` shows a full bar and "MAX" at this
    // level.
    if (topLevel) return SetLevelUI(aReward, bar, miPlayerLevel, 1, 1);
    // If both limits apply, the daily one is named.
    if (withheld)
        aReward._LabelExpOff->SetText(LocalText(result.daily_exp_limit_apply ? "result_desc_08" : "result_desc_10"));
    // With nothing to count up, the final values are set at once.
    if (withheld || ExpPerLevel() == 0)
        return SetLevelUI(aReward, bar, result.account_lv, static_cast<float>(result.account_exp), ExpPerLevel());
    // Shows the old values during the pause that `CoStartCountUp` makes before the bar moves.
    SetLevelUI(aReward, bar, miPlayerLevel, static_cast<float>(miPlayerExp), ExpPerLevel());
    StartRoutine(CoStartCountUp(aReward));
}

void uInGameResultPopup::SetLevelUI(const uResultReward& aReward, ProgressBar& aBar, int aiLevel, float afExp,
                                    float afMaxExp) const {
    const int gems = msGameResult->account_reward_gem;
    // Compared with the level from before the match, so during the count-up the reward appears at
    // the moment the shown level passes the old one.
    aReward._ObjLevelUpReward->SetActive(aiLevel > miPlayerLevel && gems >= 1);
    aReward._LabelLevelUpReward->SetText(std::to_string(gems));
    aReward._LabelLevel->SetText(Format("Lv.{0}", aiLevel));

    const bool topLevel = aiLevel >= GameValue("account_lv_limit");
    // Experience is a running total that does not start again at each level. With 100 per level,
    // 250 leaves 50 and fills half of the bar.
    const float progress = afMaxExp == 0 ? 0 : std::fmod(afExp, afMaxExp) / afMaxExp;
    aBar.SetValue(topLevel ? 1 : progress);
    aReward._LabelExpOn->SetText(topLevel ? "MAX" : Format("{0:f1}%", progress * 100));
}

Routine uInGameResultPopup::CoStartCountUp(uResultReward aReward) {
    co_await Seconds(_fExpEventTime);
    StartRoutine(
        CoUpdateLevel(aReward, miPlayerLevel, miPlayerExp, msGameResult->account_lv, msGameResult->account_exp));
}

Routine uInGameResultPopup::CoUpdateLevel(uResultReward aReward, int aiCurrLevel, int aiCurrExp, int aiResultLevel,
                                          int aiResultExp) {
    // The count-up starts only when nothing is withheld, so this is the bar on screen.
    const Ref<ProgressBar> bar = aReward._ProgressBarExpOn;
    const float perLevel = ExpPerLevel(), from = static_cast<float>(aiCurrExp), to = static_cast<float>(aiResultExp);
    SetLevelUI(aReward, *bar, aiCurrLevel, from, perLevel);
    for (float time = Time::Delta(); time < sfUpdateChampLevelTime; time += Time::Delta()) {
        // The sine over a quarter turn starts fast and slows down: at half the time about 71
        // percent of the gain is shown.
        const float exp = from + std::sin(time / sfUpdateChampLevelTime * _DEFINE::sfHalfPI) * (to - from);
        // The level follows from the total: with 100 per level, 250 gives 2 + 1 = 3. `perLevel` is
        // not 0 here, as `ShowExperience` returns earlier in that case.
        SetLevelUI(aReward, *bar, static_cast<int>(exp / perLevel) + 1, exp, perLevel);
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the last step sets the exact level and experience
    // of the result.
    SetLevelUI(aReward, *bar, aiResultLevel, to, perLevel);
}

void uInGameResultPopup::OnClick_Share() {
    sMGRSystem::Instance()->_sAuthManger()->ShareFacebook(LocalText("etc_share_facebook_title"),
                                                          LocalText("etc_share_facebook_desc"), {});
    _sResultReward._ObjShare->SetActive(false);
}
