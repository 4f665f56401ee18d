// Stands in for the battle server: it sets an offline match up, and hands its script to the processor step by step.
#pragma once

#include <map>

#include "account/in_game_scene_value.h"
#include "frame/singleton.h"

struct uJson_CommonPacket;
struct uJson_Tutorial_LoadBattle;
struct XmlNode;

class sMGRTutorial_InGame : public InstanceSingleton<sMGRTutorial_InGame> {
public:
    /// Reads the script of that kind of match. What is malformed is logged and left out.
    void Initialize(E_MATCHING_TYPE aeMatchingType);

    /// The step that was fetched last.
    int GetTutorialStep() const { return miTutorialStep; }
    // These move the counter, also to a step that is absent.
    std::optional<std::string> GetTutorialJson(int aiStep);
    std::optional<std::string> GetCurrStepTutorialJson() { return GetTutorialJson(miTutorialStep + 1); }

    /// Starts the match of the next step. `aModeID` is a challenge's mode; `aActionList` names the file of guidance.
    void Execute_LoadBattle(int aModeID, const std::string& aActionList);
    void ProcessLoadBattle(const uJson_Tutorial_LoadBattle& aJsonData, const std::vector<int>& aDeckList, int aModeID,
                           const std::string& aActionList);

    // A step's events are queued inside the call, and play later.
    void Execute_JsonPacket();
    void Execute_JsonPacket(int aiStep);
    /// Only an offline battle's processor takes it.
    static void ProcessJsonPacket(const uJson_CommonPacket& aJsonData);

private:
    void ReadScript(const XmlNode& aRoot);
    void Deliver(int aiStep);

    std::vector<int> mTutorialDeckList;
    std::map<int, std::string> mTutorialDic;
    int miTutorialStep = 0;
    E_MATCHING_TYPE meMatchingType = E_MATCHING_TYPE::eMT_NONE;
};
