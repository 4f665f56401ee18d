// The commands that screens give.
#pragma once

#include "frame/singleton.h"

// Takes the commands of screens without acting on them. GetChampion answers with an empty Ref, so
// a caller must test it before use.
class uChampion;

// TODO(#9): build it.
class sMGRUIController : public InstanceSingleton<sMGRUIController> {
public:
    Ref<uChampion> GetChampion(int) { return {}; }
    void PickMulligan(const std::vector<int>&) {}
    void ConfirmMulligan(const std::vector<int>&) {}
    void SetDiceGauge(int) {}
    void PushOptionButton() {}
    void PushLogButton() {}
    void PushTribeButton() {}
    void PushEndTurnButton() {}
};
