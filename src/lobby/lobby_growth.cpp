// The lobby's part in the fast-growth chain: its introduction, and the start of a stage.
#include "account/analytics.h"
#include "account/badge_types.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "lobby/lobby_scene.h"
#include "net/socket/event_hub.h"
#include "tutorial/game_event_processor_sfg_pilot.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

namespace {

using enum eSFGModeType;
using Event = sAnalytics::FB_EVENT_TYPE;

/// By the stage's TID.
constexpr std::pair<int, eSFGModeType> kChallenges[] = {
    {1, eMT_LOWHIGH},        {2, eMT_SUMMON},      {5, eMT_BUSHSUMMON},    {10, eMT_LOWHIGH_V1},
    {15, eMT_BUSHSUMMON_V1}, {19, eMT_LOWHIGH_V2}, {20, eMT_BUSHSUMMON_V2}};

}  // namespace

bool uLobbyScene::LobbyTutorial() {
    // The locks are shown whether or not a tutorial follows. The result tells the caller if one
    // was started.
    ShowTutorialLocks(true);
    // A waiting season result goes first, so the introduction is left for another time.
    if (sMGRPlayer::Instance()->SeasonResult()) return false;
    // Logged when the tutorial completes, not when it starts.
    return PlayGrowthTutorial([] { sAnalytics::LogEvent(Event::SFG_ENTER); });
}

bool uLobbyScene::PlayGrowthTutorial(Action aOnComplete) {
    constexpr int kType = E_ACHIEVEMENT_TYPE::eRT_SFG_TUTORIAL;
    const auto player = sMGRPlayer::Instance();
    // On false, aOnComplete is dropped without being called.
    if (player->IsCompleteTutorial(kType) || !player->SFGEnable()) return false;
    sMGRTutorial::Instance()->LoadActionList(kType);
    sMGRTutorial::Instance()->Play(false, std::move(aOnComplete));
    return true;
}

void uLobbyScene::QuickStartSFG(int aStageTID) {
    sAnalytics::LogEvent(Event::SFG_START_CONFIRM);
    const auto* stage = FindRow<uFastGrowthTemplate>(aStageTID);
    // The confirmation has been logged by now, but an unknown stage does nothing more.
    if (!stage) return;
    // A mini game is played as a battle. Other stages stay in the lobby, with an optional script
    // and an update request.
    if (stage->mi_sfg_type == E_SFG_TYPE::eET_MINI_GAME) return ChangeSFGScene(aStageTID);

    if (!stage->ms_sfg_tutorial.empty()) {
        sMGRTutorial::Instance()->LoadActionList(stage->ms_sfg_tutorial + ".txt");
        // The request below does not wait for the script to end.
        sMGRTutorial::Instance()->Play(false);
    }
    const auto player = sMGRPlayer::Instance();
    player->SetBadgeCnt(BADGE_TYPE::SFG_REWARD, 1);
    player->StartRoutine(player->CoRecvHighGrowthUpdate(aStageTID));
}

void uLobbyScene::ChangeSFGScene(int aStageTID) {
    const auto* challenge = std::ranges::find(kChallenges, aStageTID, &std::pair<int, eSFGModeType>::first);
    // Only the listed stages have a battle: 10 loads eMT_LOWHIGH_V1, while 3 is logged and the
    // lobby stays as it is.
    if (challenge == std::end(kChallenges))
        return Debug::LogError(Format("ChangeSFGScene // stage {0} has no challenge", aStageTID));

    const auto scripts = sMGRTutorial_InGame::Instance();
    scripts->Initialize(E_MATCHING_TYPE::eMT_SFG_PILOT);
    scripts->Execute_LoadBattle(ToInt(challenge->second), "SFG_Script_01.txt");
    // The stage's TID is handed over only if the current processor is the pilot one, since the
    // cast gives nothing for another kind.
    if (const auto processor = sMGR_aEventHub::GameProcessor().As<uGameEventProcessor_SFG_Pilot>())
        processor->mSFGTid = aStageTID;
}
