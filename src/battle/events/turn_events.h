// The start and the end of a turn, and the notices that the match is drawing to its close.
#pragma once

#include "battle/events/base_event.h"

struct uEvent_StartTurn : uPooledEvent<uEvent_StartTurn> {
    Routine CoUpdate() override;
    void PreProcessing() override;

    int turn_guid = kNoValue;
    int acc_turn = kNoValue;  ///< 1 in the first turn of the match.
    int max_mana = kNoValue;
    /// By user id.
    std::vector<int> curr_mana, curr_pos;
    FIELDS(turn_guid, acc_turn, max_mana, curr_mana, curr_pos);

private:
    void ShowManaAndPlace(int aiUserID) const;
};

/// Its playback tells the server that the next turn may begin.
struct uEvent_EndOfTurn : uPooledEvent<uEvent_EndOfTurn> {
    Routine CoUpdate() override;

    int actor_guid = kNoValue;
    FIELDS(actor_guid);
};

struct uEvent_FeverStart : iBaseEvent {
    Routine CoUpdate() override;
    void ClearReturn() override { end_game_left_count = kNoValue; }

    int end_game_left_count = kNoValue;
    FIELDS(end_game_left_count);
};

struct uEvent_Notice : iBaseEvent {
    static constexpr int kNearGameEnd = 0, kLastTurn = 1;

    Routine CoUpdate() override;
    /// Whether the last event that waits is a notice that shows the same: it would give way to this one at once, so
    /// this one adds nothing to the screen. Those of no known kind show the same, nothing.
    bool IsShownByTheLastWaiting() const;

    int type = kNoValue;
    FIELDS(type);
};
