// Turns touches and drags into card uses and target choices.
#pragma once

#include "battle/model/card_use.h"
#include "platform/scene/component.h"

class sMGRGame;

// TODO(#13): build it.
class sMGRGameTouch : public Component {
public:
    void SelectSkillTarget(const class uActorStatus&) {}
    void Initialize(const Ref<sMGRGame>&) {}
    void Clear() {}
    void TouchUpdate() {}
    stErrorMsgPack CheckSkillTarget(int, int, int) { return {}; }
    stErrorMsgPack CheckSummonTarget(int, int, int, int, int, int) { return {}; }
    void EnableSkillTarget() {}
    void EnableSummonTarget() {}
    stErrorMsgPack DisableSkillTarget(bool) { return {}; }
    stErrorMsgPack DisableSummonTarget(bool) { return {}; }
    void ReturnDragCard() {}
    void SetIsGameRaycast(bool) {}
    void SetIsCardRaycast(bool) {}
};
