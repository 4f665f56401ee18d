// What happens to the hands after the opening: cards become usable, are drawn, and are used by the opponent.
#pragma once

#include "battle/events/base_event.h"
#include "battle/model/card_status.h"

struct uEvent_CardEnable : uPooledEvent<uEvent_CardEnable> {
    static std::shared_ptr<uEvent_CardEnable> Create(int aiUserID);
    Routine CoUpdate() override;

    int actor_guid = kNoValue;
    FIELDS(actor_guid);
};

struct uEvent_DrawCard : uPooledEvent<uEvent_DrawCard> {
    static std::shared_ptr<uEvent_DrawCard> Create(int aiUserID, int aiCID);
    /// Shows one draw. Those of the player wait for one another.
    static Routine CoCardDraw(int aiUserID, int aiCID);
    Routine CoUpdate() override { return CoCardDraw(actor_guid, cid); }

    int actor_guid = kNoValue, cid = kNoValue;
    FIELDS(actor_guid, cid);
};

/// The opponent's used card leaves its hand. A skill's card stays on show beside the events that follow.
struct uEvent_ShowUseCard : uPooledEvent<uEvent_ShowUseCard> {
    /// Keeps a copy of the status, since the card is still shown when the skill's result has been given back.
    static std::shared_ptr<uEvent_ShowUseCard> Create(int aiUserID, const uCardStatus& aCardStatus);
    /// Gives the status back when it ends.
    static Routine CoShowUseCard(int aiUserID, std::shared_ptr<uCardStatus> aCardStatus);
    /// Tells the log and the server which cards the hand holds in place of this one.
    static void ErrorLogRemovehandCard(int aiUserID, int aiCID);
    Routine CoUpdate() override;

    int miUserID = -1;
    std::shared_ptr<uCardStatus> mCardStatus;

private:
    void GiveBackParts() override { GiveBack(mCardStatus); }
};
