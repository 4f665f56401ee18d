/*
 * Ends the match: asks the web server for the result, shows it and leads back to the lobby. The
 * request goes out in PreProcessing, so the answer may be there before CoUpdate needs it.
 * Ack_GAME_RESULT fills mGameResultAck, and the routine waits on that field and on the request's
 * state. An empty field after the wait stands for a failed or unreadable answer.
 */
#include "battle/events/result_event.h"

#include "account/analytics.h"
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/events/match_access.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "battleview/panels/in_game_result_popup.h"
#include "frame/system_manager.h"
#include "net/records/match_records.h"
#include "net/socket/socket_manager.h"
#include "net/web/web_manager.h"

void uEvent_GameResult::PreProcessing() {
    sMGRGame::Instance()->SetIsGameEnd(true);
    sMGRSystem::Instance()->ClearPopup();
    const auto web = sMGR_Web::Instance();
    // Registered before the request is sent, so that the answer finds its handler.
    web->AddHandler(E_REQUEST::eRT_GAME_RESULT, {this, &uEvent_GameResult::Ack_GAME_RESULT});
    mRequest = web->request_GAME_RESULT(sMGRPlayer::Instance()->GetInGameSceneValue().mstrRoomID);
}

void uEvent_GameResult::Ack_GAME_RESULT(const std::string& astrJson) {
    // One answer is enough, so the handler goes before the text is read, whether or not it can be.
    StopListening();
    try {
        mGameResultAck = uJsonParser::Deserialize<GameResultAck>(astrJson);
    } catch (const JsonError& error) {
        // The result stays empty, and CoUpdate then goes on without the result popup.
        Debug::LogError(Format("uEvent_GameResult // unreadable result : {0}", error.what()));
    }
}

void uEvent_GameResult::StopListening() {
    if (!sMGR_Web::Check()) return;
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_GAME_RESULT, {this, &uEvent_GameResult::Ack_GAME_RESULT});
}

Routine uEvent_GameResult::CoUpdate() {
    SettlePlayerHand();
    sMGRGame::Instance()->Touch()->SetIsGameRaycast(false);
    MatchUI()->GetIngameButtonUI()->ClearHurryUpTime();
    MatchUI()->SetClearUI();
    // From here on the board shows the result, and the server's events have nothing to play on.
    sMGR_SocketNet::Instance()->MovePhase(E_MATCH_PHASE::eMP_ENDING, E_MATCH_PHASE::eMP_RESULT);

    const auto system = sMGRSystem::Instance();
    // The connecting sign shows only when the answer is still on its way; one that has already
    // come is used at once.
    if (!mGameResultAck && mRequest.IsPending()) {
        system->SetConnecting(true);
        co_await Until([this] { return mGameResultAck || !mRequest.IsPending(); });
        system->SetConnecting(false);
    }
    if (mGameResultAck) co_await CoShowResult();
    // The box that tells of a failed request may lead somewhere else.
    if (!mGameResultAck) co_await Until([&] { return system->GetPopupCount() == 0; });
    if (system->IsChangingScene()) co_return;

    // This stops the routine and returns the event; what follows still runs, as long as it does not wait.
    sMGREvent::Instance()->Clear();
    // Works on a local only, since the event's own members may have been reset by the call above.
    system->ChangeTossScene(sMGRSystem::GetLobbySceneName());
}

Routine uEvent_GameResult::CoShowResult() {
    const uInGameSceneValue& match = sMGRPlayer::Instance()->GetInGameSceneValue();
    if (match.meMatchingType == E_MATCHING_TYPE::eMT_MATCHING_RANK) {
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_END);
    }
    const auto popup = sMGRSystem::Instance()->CreatePopup<uInGameResultPopup>("prefabUI/Popup/prIngameResult_0731", 1);
    if (!popup) co_return;
    popup->Initialize(mGameResultAck, match, {this, [this](E_POPUP_RESULT result) { mPopupResultType = result; }});
    // Also ends when the popup is gone without a choice, which would otherwise leave the routine
    // waiting for good.
    co_await Until([&] { return mPopupResultType != E_POPUP_RESULT::ePR_NONE || !popup; });
}

void uEvent_GameResult::ClearReturn() {
    // The event may be returned before any answer has come, so the handler must be taken off here
    // as well.
    StopListening();
    win_guid = win_type = kNoValue;
    mGameResultAck.reset();
    mPopupResultType = E_POPUP_RESULT::ePR_NONE;
    mRequest = {};
}
