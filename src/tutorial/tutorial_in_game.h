// Plays the scripts of the battles that need no server.
#pragma once

#include "frame/singleton.h"

enum class E_MATCHING_TYPE;

// TODO(#14): load the script and start its battle.
class sMGRTutorial_InGame : public InstanceSingleton<sMGRTutorial_InGame> {
public:
    void Initialize(E_MATCHING_TYPE /*aeMatchingType*/) {}
    void Execute_LoadBattle(int /*aModeID*/, const std::string& /*aActionList*/) {}
};
