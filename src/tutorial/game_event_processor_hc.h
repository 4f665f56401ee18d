// Leads each request of an offline challenge to the rule engine of its mode.
#pragma once

#include "battle/model/json_records.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

class sGameEventProcessor_HC {
public:
    /// Empty when the mode has no answer to that request.
    using Answer = std::optional<uJson_CommonPacket>;

    static Answer strLNP_IM_READY(eSFGModeType aModeID);
    static Answer strLNP_END_OF_TURN(eSFGModeType aModeID);
    static Answer strLNP_DICE_CAST(eSFGModeType aModeID, int aWantStep, int aDevDice);
    static Answer strLNP_SUMMON(eSFGModeType aModeID, int aiCardCID, int aiCellID);
    static Answer strLNP_SKILL(eSFGModeType aModeID, int aiCardCID, int aiSelectIndex);
    /// The first turn of an engine, which the script player asks for by its step's number.
    static Answer strHardCodingStep(int aiStep);
    /// Every card that the stage shows, the opponent's too.
    static std::vector<int> getHcDeck(eSFGModeType aModeID);

    /// The opponent's turn is not announced. Nothing sets it back.
    static inline bool mSoloMode = false;
};
