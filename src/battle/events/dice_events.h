// The first half of a turn: the roll, the walk, the tribe's bonus and the shop.
#pragma once

#include "battle/events/base_event.h"
#include "battle/model/actor_status.h"

/// It does not wait for the roll, which comes as later events.
struct uEvent_DiceOpen : uPooledEvent<uEvent_DiceOpen> {
    Routine CoUpdate() override;

    int actor_guid = kNoValue;
    FIELDS(actor_guid);
};

struct uEvent_DiceDisplay : uPooledEvent<uEvent_DiceDisplay> {
    Routine CoUpdate() override;
    void PreProcessing() override;

    int actor_guid = kNoValue, dice_value = kNoValue;
    int add_value = kNoValue;  ///< Shown, but it does not move the target.
    FIELDS(actor_guid, dice_value, add_value);

    int miMoveTargeCellID = kNoValue;
};

/// One more roll.
struct uEvent_DiceDice : uPooledEvent<uEvent_DiceDice> {
    Routine CoUpdate() override;

    int actor_guid = kNoValue;
    FIELDS(actor_guid);
};

struct uEvent_ChampMove : uPooledEvent<uEvent_ChampMove> {
    Routine CoUpdate() override;
    void CheckTutorial() override;
    void PreProcessing() override;

    int actor_guid = kNoValue;
    int pos = kNoValue;  ///< The cell where the walk starts.
    int step = kNoValue;
    int left_move = kNoValue;  ///< 0 when the movement is over.
    FIELDS(actor_guid, pos, step, left_move);

private:
    bool mbCanWalk = false;
};

struct uEvent_RaceEffect : uPooledEvent<uEvent_RaceEffect> {
    Routine CoUpdate() override;

    int actor_guid = kNoValue, race = kNoValue;
    FIELDS(actor_guid, race);
};

struct uEvent_ShopOpen : uPooledEvent<uEvent_ShopOpen> {
    Routine CoUpdate() override;
    void PreProcessing() override;

    int actor_guid = kNoValue, get_minion_gold = kNoValue, get_champ_gold = kNoValue;
    std::shared_ptr<uActorStatus> stat;
    FIELDS(actor_guid, get_minion_gold, get_champ_gold, stat);

private:
    void GiveBackParts() override { GiveBack(stat); }
};
