/*
 * Picks the rule engine for a challenge's mode and passes the request on to it. The engine's batch
 * comes back as the answer, and a mode without a matching engine gives an empty one, which callers
 * have to check for. The engines keep their progress in static members that the opening sets, so
 * strLNP_IM_READY has to come before the other requests of a match.
 */
#include "tutorial/game_event_processor_hc.h"

#include "tutorial/challenge/low_high.h"
#include "tutorial/challenge/minion_deploy.h"
#include "tutorial/challenge/summon_bush.h"

using enum eSFGModeType;

namespace {

using Answer = sGameEventProcessor_HC::Answer;
using LowHigh = sGameEventProcessor_LowHigh;
using MinionDeploy = sGameEventProcessor_MinionDeploy;
using SummonBush = sGameEventProcessor_SummonBush;
using DevTest = sGameEventProcessor_DevTest;

bool IsLowHigh(eSFGModeType mode) {
    return mode == eMT_LOWHIGH || mode == eMT_LOWHIGH_V1 || mode == eMT_LOWHIGH_V2;
}

bool IsBush(eSFGModeType mode) {
    return mode == eMT_BUSHSUMMON || mode == eMT_BUSHSUMMON_V1 || mode == eMT_BUSHSUMMON_V2;
}

Answer Opening(eSFGModeType mode) {
    if (mode == eMT_SUMMON) return MinionDeploy::im_ready();
    if (IsLowHigh(mode)) return LowHigh::im_ready(mode);
    if (IsBush(mode)) return SummonBush::im_ready(mode);
    if (mode == eMT_DEVTEST) return DevTest::im_ready(mode);
    return {};
}

}  // namespace

Answer sGameEventProcessor_HC::strLNP_IM_READY(eSFGModeType aModeID) {
    Answer opening = Opening(aModeID);
    // Set only when an engine has answered, so a mode without an engine leaves the flag as it was.
    if (opening) mSoloMode = true;
    return opening;
}

Answer sGameEventProcessor_HC::strLNP_END_OF_TURN(eSFGModeType aModeID) {
    if (aModeID == eMT_SUMMON) return MinionDeploy::end_of_turn();
    if (IsLowHigh(aModeID)) return LowHigh::end_of_turn();
    if (IsBush(aModeID)) return SummonBush::end_of_turn();
    if (aModeID != eMT_DEVTEST) return {};
    mSoloMode = true;
    // This is the method inherited from the bush engine, working on the state that the developers'
    // opening has set.
    return DevTest::end_of_turn();
}

Answer sGameEventProcessor_HC::strLNP_DICE_CAST(eSFGModeType aModeID, int aWantStep, int aDevDice) {
    if (aModeID == eMT_SUMMON) return MinionDeploy::dice_case(aWantStep, aDevDice);
    if (IsLowHigh(aModeID)) return LowHigh::dice_cast(aWantStep, aDevDice);
    if (IsBush(aModeID)) return SummonBush::dice_cast(aWantStep, aDevDice);
    // The developers' mode ends up here too: it belongs to neither group, so a dice request gets
    // an empty answer.
    return {};
}

Answer sGameEventProcessor_HC::strLNP_SUMMON(eSFGModeType aModeID, int aiCardCID, int aiCellID) {
    if (aModeID == eMT_SUMMON) return MinionDeploy::summon(aiCardCID, aiCellID);
    if (IsBush(aModeID)) return SummonBush::summon(aiCardCID, aiCellID);
    return {};
}

Answer sGameEventProcessor_HC::strLNP_SKILL(eSFGModeType aModeID, int aiCardCID, int aiSelectIndex) {
    // Of the low and high stages only this variant takes a skill; the other two fall through to
    // the empty answer.
    if (aModeID == eMT_LOWHIGH_V2) return LowHigh::skill(aiCardCID, aiSelectIndex);
    if (IsBush(aModeID)) return SummonBush::skill(aiCardCID, aiSelectIndex);
    return {};
}

// The step's number alone names the engine, so no mode is needed. The three bush variants share
// one first step, because their first turns do not differ.
Answer sGameEventProcessor_HC::strHardCodingStep(int aiStep) {
    switch (aiStep) {
        case LowHigh::kFirstStep: return LowHigh::HC100901();
        case MinionDeploy::kFirstStep: return MinionDeploy::HC100902();
        case SummonBush::kFirstStep: return SummonBush::HC100903();
        default: return {};
    }
}

std::vector<int> sGameEventProcessor_HC::getHcDeck(eSFGModeType aModeID) {
    if (aModeID == eMT_SUMMON) return MinionDeploy::Deck();
    if (IsLowHigh(aModeID) || aModeID == eMT_DEVTEST) return LowHigh::Deck();
    if (IsBush(aModeID)) return SummonBush::Deck();
    return {};
}
