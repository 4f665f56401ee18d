/*
 * Coroutines that advance an offline battle's script, play guidance over it and close the match.
 * Waiting is done by polling, once a frame, a flag that a callback sets: the shared bool in
 * CoPlayGuidance, and mPopupResultType for the result popup. The ending takes its path from the
 * matching type. A tutorial goes through farewell guidance and a completion request, a challenge
 * through a report of its win or loss, and both then change to the lobby scene.
 */
#include "tutorial/battle/tutorial_events.h"

#include "account/analytics.h"
#include "account/player_manager.h"
#include "battle/events/match_access.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/constants_progress.h"
#include "frame/system_manager.h"
#include "frame/widgets/scale_bg_label.h"
#include "net/web/web_manager.h"
#include "tutorial/battle/game_touch_tutorial.h"
#include "tutorial/battle/result_popup_tutorial.h"
#include "tutorial/game_event_processor_sfg_pilot.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kFarewellGroup = 22;
constexpr int kResultDepth = 1;

const uInGameSceneValue& Match() {
    return sMGRPlayer::Instance()->GetInGameSceneValue();
}

// Both endings use the same prefab; what tells them apart is the Init call and the SetTextSFG that
// follow.
Ref<uInGameResultPopup_Tutorial> CreateResultPopup() {
    return sMGRSystem::Instance()->CreatePopup<uInGameResultPopup_Tutorial>("prefabUI/Tutorial/prIngameresult_Tutorial",
                                                                            kResultDepth);
}

void LeaveForLobby() {
    sMGRSystem::Instance()->ChangeTossScene(sMGRSystem::GetLobbySceneName());
}

}  // namespace

Routine CoPlayGuidance(int aiGroup) {
    // Shared, because a skip stops this routine first and completes the group afterwards.
    const auto completed = std::make_shared<bool>(false);
    // Captured by value, so the lambda owns a share of the flag; a reference would dangle once the
    // coroutine's frame is gone.
    sMGRTutorial::Instance()->PlayOneShot(aiGroup, [completed] { *completed = true; });
    while (!*completed) co_await NextFrame();
}

Routine uEvent_TutorialNext::CoUpdate() {
    // A delay of zero or less goes straight on to the script.
    if (delay > 0) co_await Seconds(static_cast<float>(delay));
    const auto script = sMGRTutorial_InGame::Instance();
    step == kNoValue ? script->Execute_JsonPacket() : script->Execute_JsonPacket(step);
}

Routine uEvent_TutorialUI::CoUpdate() {
    MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
    // The cast gives null under another touch handler, and then there is no card to return.
    if (const auto touch = sMGRGame::Instance()->Touch().As<sMGRGameTouch_Tutorial>()) touch->ReturnFocusCard();
    // With no_wait at 1 the jump to `step` below happens while the group is still playing;
    // otherwise it waits for the group to complete.
    if (no_wait == 1) {
        sMGRTutorial::Instance()->PlayOneShot(ui_group);
    } else {
        co_await CoPlayGuidance(ui_group);
    }
    if (step != kNoValue) sMGRTutorial_InGame::Instance()->Execute_JsonPacket(step);
}

void uEvent_TutorialResult::PreProcessing() {
    sMGRGame::Instance()->SetIsGameEnd(true);
    sMGRSystem::Instance()->ClearPopup();
}

Routine uEvent_TutorialResult::CoUpdate() {
    sMGRGame::Instance()->Touch()->SetIsGameRaycast(false);
    MatchUI()->SetClearUI();
    // A match of any other type ends here, with no popup and no change of scene.
    if (Match().meMatchingType == E_MATCHING_TYPE::eMT_TUTORIAL_1) co_await CoEndTutorial();
    if (Match().meMatchingType == E_MATCHING_TYPE::eMT_SFG_PILOT) co_await CoEndChallenge();
}

Routine uEvent_TutorialResult::CoEndTutorial() {
    const auto& player = Match().mPlayerInfo;
    const auto popup = CreateResultPopup();
    // The callback only stores the player's choice; the loop below sees it at its next check.
    popup->Init_Tutorial(player.miRankTID, player.miLevel, player.miExp, player.miChampSkinTID,
                         {this, &uEvent_TutorialResult::Callback_Result});
    popup->SetTextSFG(false);
    while (mPopupResultType == E_POPUP_RESULT::ePR_NONE) co_await NextFrame();

    co_await CoPlayGuidance(kFarewellGroup);
    // A refusal must not strand the player on a finished battle, which even the back key cannot leave.
    co_await sMGRPlayer::Instance()->CoCompelteTutorial(E_ACHIEVEMENT_TYPE::eRT_TUTORIAL_INGAME_1);
    sMGRTutorial::Instance()->Complete(false);
    LeaveForLobby();
}

Routine uEvent_TutorialResult::CoEndChallenge() {
    // The overlay outlives the scene, and a stage that is given up before the roll still shows its goal there.
    sMGRTutorial::Instance()->TutorialUI()->ShowSFGSubject(false);
    const auto& player = Match().mPlayerInfo;
    const auto popup = CreateResultPopup();
    popup->Init_SFG(win_guid, player.miRankTID, player.miLevel, player.miExp, player.miChampSkinTID,
                    {this, &uEvent_TutorialResult::Callback_Result});
    popup->SetTextSFG(true);
    if (win_guid == 0) {
        // mSFGTid is read from the challenge's processor, so that must still be the hub's current
        // one when this event runs.
        const auto challenge = sMGR_aEventHub::GameProcessor().As<uGameEventProcessor_SFG_Pilot>();
        sMGR_Web::Instance()->request_SFG_UPDATE(challenge->mSFGTid);
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::SFG_INGAME_SUCCESS);
    } else {
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::SFG_INGAME_FAIL);
        // After a loss the popup shows the goal itself, with the text read back from the overlay
        // whose own display was turned off above.
        popup->ShowSFGSubject(true);
        popup->_SFGSubject->SetText(sMGRTutorial::Instance()->TutorialUI()->GetSfgSubject());
    }
    while (mPopupResultType == E_POPUP_RESULT::ePR_NONE) co_await NextFrame();
    LeaveForLobby();
}
