// The board: stage, cells, actors, dice and effects.
#pragma once

#include "frame/singleton.h"

class uChampControl;
class uMinionControl;

// TODO(#12): build it.
class sMGRWorld : public ObjectSingleton<sMGRWorld> {
public:
    Ref<uChampControl> GetChampControl(int) const { return {}; }
    Ref<uMinionControl> GetMinionControlByUID(int) const { return {}; }
    void CreateChampion(const std::string&, int, int, int, bool) {}
    void CreateDice(int, bool) {}
    Ref<uMinionControl> SummonMinion(int, int, int, int) { return {}; }
    void ChangeMinion(int, int) {}
    void UnsummonMinion(int, int) {}
    void SummonGimmick(int, int, int, int) {}
    void UnsummonGimmick(int, int) {}
};
