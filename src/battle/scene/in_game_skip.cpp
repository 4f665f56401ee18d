// Leaving a tutorial or a challenge before its end.
#include "account/analytics.h"
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/game_manager.h"
#include "battle/scene/in_game_scene.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "platform/scene/game_time.h"
#include "platform/ui/input.h"
#include "tutorial/in_game_tutorial_skip_popup.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kQuestionDepth = 15, kOfferDepth = 16;
constexpr int kFirstTutorial = 101;

/// While guidance plays only its layer takes touches, and the script may start some under an open popup.
void RaiseAboveTutorial(const Ref<uBasePopup>& popup) {
    popup->Object()->SetLayerWithChildren(Layers::Index(kTutorialLayer));
}

}  // namespace

void uInGameScene::AskSkipTutorial() {
    const auto box = _MessagePopupUtil::CreateMessagePopup(kQuestionDepth);
    if (!box) return;
    RaiseAboveTutorial(box);
    box->bUseBlur = false;
    box->Initialize(LocalText("popup_tutorial_skip01"), {this, &uInGameScene::Callback_Skip},
                    E_POPUP_TYPE::ePR_OK_CANCEL);
}

Routine uInGameScene::CoCheckTimeWait_Skip() {
    for (;; co_await NextFrame()) {
        if (mbShowTutorialSkipPopup) continue;
        mfTutorialLastTouchTime = Input::PointerHeld() ? 0 : mfTutorialLastTouchTime + Time::Delta();
        if (mfTutorialLastTouchTime < static_cast<float>(GameValue("time_tutorial"))) continue;
        mbShowTutorialSkipPopup = true;
        const auto offer = sMGRSystem::Instance()->CreatePopup<uInGameTutorialSkipPopup>(
            "prefabUI/Tutorial/prPopup_TutorialSkip", kOfferDepth);
        if (!offer) continue;
        RaiseAboveTutorial(offer);
        offer->Initialize({this, &uInGameScene::Callback_TimeWaitSkip});
    }
}

void uInGameScene::Callback_TimeWaitSkip(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_CANCEL) return Callback_Skip(aResult);
    mbShowTutorialSkipPopup = false;
    mfTutorialLastTouchTime = 0;
}

void uInGameScene::Callback_Skip(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK || !sMGRPlayer::Instance()->GetInGameSceneValue().IsOfflineGameMode()) return;
    sMGRSystem::Instance()->SetFadeBlock();
    sMGREvent::Instance()->Clear();
    sMGRGame::Instance()->Touch()->SetIsGameRaycast(false);
    StartRoutine(CoSkipTutorial());
}

Routine uInGameScene::CoSkipTutorial() {
    if (sMGRPlayer::Instance()->GetInGameSceneValue().meMatchingType == E_MATCHING_TYPE::eMT_TUTORIAL_1) {
        sAnalytics::LogCompletedTutorialEvent(ToText(kFirstTutorial), true);
        co_await sMGRPlayer::Instance()->CoCompelteTutorial(kFirstTutorial);
    }
    sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_SKIP);
    sMGRTutorial::Instance()->Complete(false);
    sMGRTutorial::Instance()->TutorialUI()->ShowSFGSubject(false);
    sMGRSystem::Instance()->ChangeTossScene(DF_SCENE_NAME::LOBBY_LOADING);
}
