// The end of the match: it asks the web server for the result, shows it, and leaves for the lobby.
#pragma once

#include "battle/events/base_event.h"
#include "frame/popup/base_popup.h"
#include "net/web/web_ticket.h"

struct GameResultAck;

struct uEvent_GameResult : Tracked, iBaseEvent {
    Routine CoUpdate() override;
    void PreProcessing() override;
    void ClearReturn() override;
    void Ack_GAME_RESULT(const std::string& astrJson);

    int win_guid = kNoValue, win_type = kNoValue;
    FIELDS(win_guid, win_type);

    std::shared_ptr<GameResultAck> mGameResultAck;
    E_POPUP_RESULT mPopupResultType = E_POPUP_RESULT::ePR_NONE;

private:
    Routine CoShowResult();
    void StopListening();

    WebTicket mRequest;
};
