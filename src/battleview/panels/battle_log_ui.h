// The strip of the last things that happened.
#pragma once

#include "platform/scene/component.h"

// Names are enough here, as the methods below never look inside these types.
class uBattleLog;
struct uEvent_Battle;
struct uEvent_Impact;
struct uEvent_SummonMinion;

// TODO(#13): build it.
class uBattleLogUI : public Component {
public:
    void Init() {}
    // Like its two overloads, this gives null for every event, so callers must accept getting no
    // entry.
    std::shared_ptr<uBattleLog> CreateBattleLog(const uEvent_Impact&) { return nullptr; }
    std::shared_ptr<uBattleLog> CreateBattleLog(const uEvent_Battle&) { return nullptr; }
    std::shared_ptr<uBattleLog> CreateBattleLog(const uEvent_SummonMinion&) { return nullptr; }
    void AddBattleLog(std::shared_ptr<uBattleLog>) {}
    void ShowBattleLogBar(bool, float, float) {}
};
