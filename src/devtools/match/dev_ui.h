// A developer's overlay of a match: its speed, turn, play time and first player.
#pragma once

#include "platform/scene/component.h"

class Label;

class uDevUI : public Component {
public:
    /// Three times the normal speed, or normal.
    void SetGameSpeed(bool abFlag);
    void SetGameTurn(int aiAccTurn);
    /// Takes scaled seconds, and counts real ones.
    void UpdatePlayTime(float afUpdateTime);
    void SetFirstPlayer(int aiFirstUserID, int aiPlayerUserID);

    void OnClick_DevSpeed();
    void OnClick_DevDraw();

private:
    Ref<Label> _LabelSpeed, _LabelPlayTurn, _LabelPlayTime, _LabelFirstPlayer;

    /// In ticks of 100 nanoseconds.
    int64_t mlPlayTime = 0;

    FIELDS(_LabelSpeed, _LabelPlayTurn, _LabelPlayTime, _LabelFirstPlayer);
    HANDLERS(OnClick_DevSpeed, OnClick_DevDraw);
};
