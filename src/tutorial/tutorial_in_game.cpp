/*
 * Loads the script of an offline match, sets the battle up from it and feeds its steps to the game
 * processor as packets. Initialize reads the deck list and the numbered steps, and
 * Execute_LoadBattle then uses the current step's record to prepare the player's values, the
 * processor and the scene. From there, steps are delivered by number or one after another, counted
 * by miTutorialStep. A small range of numbers is answered by the rule engines instead of the
 * script, and both kinds end in ProcessJsonPacket.
 */
#include "tutorial/tutorial_in_game.h"

#include "account/player_manager.h"
#include "battle/model/json_records.h"
#include "frame/define.h"
#include "frame/system_manager.h"
#include "platform/core/xml.h"
#include "tutorial/game_event_processor_hc.h"
#include "tutorial/game_event_processor_sfg_pilot.h"
#include "tutorial/tutorial_manager.h"

using enum E_MATCHING_TYPE;
using enum E_PROCESSOR_TYPE;

namespace {

constexpr int kFirstBuiltInStep = 100901, kLastBuiltInStep = 100903;
constexpr int kRingCells = _DEFINE::siRingCellCount, kPlainCell = 1, kBushCell = 2;
constexpr size_t kSeparatorLength = 83;

const std::map<E_MATCHING_TYPE, std::string> kScripts = {
    {eMT_TUTORIAL_1, "TutorialBattle_1"}, {eMT_TUTORIAL_2, "TutorialBattle_2"}, {eMT_SFG_PILOT, "SfgSetting"}};

std::vector<int> RingWithBushes(std::initializer_list<int> bushes) {
    std::vector<int> cells(kRingCells, kPlainCell);
    // The cell is not checked against the ring's size, so callers must pass valid indices.
    for (const int cell : bushes) cells[cell] = kBushCell;
    return cells;
}

// The bushes have to agree with the enemy cells of the bush engine, which places its minions on
// these same numbers. Modes outside the bush stages get a plain ring.
std::vector<int> ChallengeRing(eSFGModeType mode) {
    using enum eSFGModeType;
    if (mode == eMT_BUSHSUMMON || mode == eMT_BUSHSUMMON_V1) return RingWithBushes({1, 5, 9});
    if (mode == eMT_BUSHSUMMON_V2 || mode == eMT_DEVTEST) return RingWithBushes({2, 4, 6});
    return RingWithBushes({});
}

template <class T>
std::optional<T> ParseOrLog(std::string_view json, std::string_view what) {
    // Unreadable text becomes an empty result and a log entry, so one bad step does not end the
    // match.
    try {
        return FromJson<T>(json);
    } catch (const JsonError& error) {
        Debug::LogError(Format("sMGRTutorial_InGame // unreadable {0} : {1}", what, error.what()));
        return {};
    }
}

void LogStep(std::string_view how, int step) {
    Debug::LogSFG(std::string(kSeparatorLength, '-'));
    Debug::LogSFG(Format("----------- Execute_JsonPacket {0} : {1}", how, step));
}

}  // namespace

void sMGRTutorial_InGame::Initialize(E_MATCHING_TYPE aeMatchingType) {
    // Cleared before the search for a script, so a match type without one does not keep the steps
    // of the last match.
    mTutorialDic.clear();
    miTutorialStep = 0;
    meMatchingType = aeMatchingType;
    const auto script = kScripts.find(aeMatchingType);
    if (script == kScripts.end()) return;
    const auto text = Resources::LoadText(std::string(sMGRTutorial::kFolder) + script->second);
    try {
        if (text) ReadScript(ParseXml(*text, script->second));
    } catch (const XmlError& error) {
        Debug::LogError(Format("sMGRTutorial_InGame // unreadable script : {0}", error.what()));
    }
}

void sMGRTutorial_InGame::ReadScript(const XmlNode& aRoot) {
    // The first child is the deck list and the rest are steps, so the reads below need at least
    // one child.
    if (aRoot.children.empty()) aRoot.Fail("no deck list");
    // An unreadable list gives an empty deck, and the steps are still read.
    mTutorialDeckList = ParseOrLog<std::vector<int>>(aRoot.children[0].text, "deck list").value_or(std::vector<int>());
    for (const XmlNode& step : std::span(aRoot.children).subspan(1)) {
        const auto number = ParseInt(step.AttributeOr("number"));
        // emplace refuses a number that is already there: of two steps numbered 5 the first stays
        // and the second is only logged.
        if (!number || !mTutorialDic.emplace(*number, step.text).second)
            Debug::LogError("sMGRTutorial_InGame // a step without a number of its own : " + step.origin);
    }
}

std::optional<std::string> sMGRTutorial_InGame::GetTutorialJson(int aiStep) {
    // Remembered even when the script has no such step, so the automatic steps count on from it.
    miTutorialStep = aiStep;
    const auto step = mTutorialDic.find(aiStep);
    return step == mTutorialDic.end() ? std::nullopt : std::optional(step->second);
}

void sMGRTutorial_InGame::Execute_LoadBattle(int aModeID, const std::string& aActionList) {
    const auto text = GetCurrStepTutorialJson();
    // Without readable text for the current step nothing is loaded and the scene stays as it is.
    if (const auto load = text ? ParseOrLog<uJson_Tutorial_LoadBattle>(*text, "load record") : std::nullopt)
        ProcessLoadBattle(*load, mTutorialDeckList, aModeID, aActionList);
}

void sMGRTutorial_InGame::ProcessLoadBattle(const uJson_Tutorial_LoadBattle& aJsonData,
                                            const std::vector<int>& aDeckList, int aModeID,
                                            const std::string& aActionList) {
    const auto player = sMGRPlayer::Instance();
    if (meMatchingType == eMT_TUTORIAL_1 || meMatchingType == eMT_TUTORIAL_2) {
        player->InGameSceneValue_Matching(meMatchingType, E_BATTLE_LOAD::eBL_NORMAL, uInGameSceneValue::kDefaultStage,
                                          RingWithBushes({1, 9}));
        player->InGameValue_Tutorial(aJsonData, aDeckList);
        sMGR_aEventHub::SetSocketProcessorType(meMatchingType == eMT_TUTORIAL_1 ? ePT_TUTORIAL_1 : ePT_TUTORIAL_2,
                                               false);
    } else if (meMatchingType == eMT_SFG_PILOT) {
        const auto mode = static_cast<eSFGModeType>(aModeID);
        player->InGameSceneValue_Matching(meMatchingType, E_BATTLE_LOAD::eBL_NORMAL, "stage_001_sfg",
                                          ChallengeRing(mode));
        // A challenge takes its deck from the mode's engine; the script's deck list is used only
        // by the two tutorials.
        player->InGameValue_Tutorial(aJsonData, sGameEventProcessor_HC::getHcDeck(mode));
        // The type has to be set first, for the next line expects the current processor to be the
        // pilot and stores the mode in it.
        sMGR_aEventHub::SetSocketProcessorType(ePT_SFG_PILOT, false);
        sMGR_aEventHub::GameProcessor().As<uGameEventProcessor_SFG_Pilot>()->mModeID = mode;
    }
    // Comes last, so the stage, the decks and the processor are in place before the battle scene
    // is asked for.
    sMGRSystem::Instance()->ChangeTossScene(DF_SCENE_NAME::INGAME, aActionList);
}

void sMGRTutorial_InGame::Execute_JsonPacket() {
    LogStep("Auto", miTutorialStep + 1);
    // Deliver stores the number that it is given, so repeated calls walk through the script: after
    // step 7 come 8 and 9.
    Deliver(miTutorialStep + 1);
}

void sMGRTutorial_InGame::Execute_JsonPacket(int aiStep) {
    LogStep("Step", aiStep);
    // Numbers from 100901 to 100903 belong to the rule engines. They do not touch miTutorialStep,
    // so the next automatic step still follows the last one that was delivered from the script.
    if (aiStep < kFirstBuiltInStep || aiStep > kLastBuiltInStep) return Deliver(aiStep);
    if (const auto batch = sGameEventProcessor_HC::strHardCodingStep(aiStep)) ProcessJsonPacket(*batch);
}

void sMGRTutorial_InGame::Deliver(int aiStep) {
    // A missing step and an empty one are treated alike: nothing is processed, and the closing log
    // line still appears.
    const std::string text = GetTutorialJson(aiStep).value_or("");
    if (!text.empty()) {
        if (const auto batch = ParseOrLog<uJson_CommonPacket>(text, Format("step {0}", aiStep)))
            ProcessJsonPacket(*batch);
    }
    Debug::LogSFG("-----------  End of JasonPacket ---------------------------------------------------");
}

void sMGRTutorial_InGame::ProcessJsonPacket(const uJson_CommonPacket& aJsonData) {
    const Ref<uGameEventProcessor> processor = sMGR_aEventHub::GameProcessor();
    // Without a processor the type is unknown and fails the test below, which also keeps the null
    // reference from being used. Any processor other than the three offline ones gets no packet.
    const E_PROCESSOR_TYPE type = processor ? processor->GetProcessorType() : ePT_UNKNOWN;
    if (type == ePT_TUTORIAL_1 || type == ePT_TUTORIAL_2 || type == ePT_SFG_PILOT) processor->recv_process(aJsonData);
}
