// A die that rolls in the middle of the board.
#pragma once

#include "battleview/actors/actor_control.h"

/// Every roll calls back exactly once, also one that cannot be shown or is cut short.
class uDiceControl : public uActorControl {
public:
    static constexpr float sfDiceAngle_Player = 225, sfDiceAngle_Enemy = 65;

    void Initialize(Vector3 aDiceCenter, const Ref<uModelControl>& aModelControl);
    void PlayAction(bool abIsPlayer, int aiDiceNumber, const Action& aCallback);
    void SetAngleY(bool abIsPlayer) { SetAngleY(abIsPlayer ? sfDiceAngle_Player : sfDiceAngle_Enemy); }
    void SetAngleY(float fAngleY);
    /// Hides it.
    void PlayReset();
    void ActionEnd();
    void ActoinUpdate(float afUpdateTime);

private:
    Action mCallback;
};
