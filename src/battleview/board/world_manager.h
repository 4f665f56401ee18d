// The board: stage, cells, actors, dice and effects.
#pragma once

#include "frame/singleton.h"

class uChampControl;
class uHeadNumber;
class uMinionControl;
class uPopNumber;
enum class E_PENDANT_ANI : int32_t;
enum class E_ROTATION_DIR : int32_t;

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
    void SetDirArrow(int, E_ROTATION_DIR) {}
    void DisableDirArrow() {}
    void DiceReset() {}
    void PendantFlip(E_PENDANT_ANI, Action aCallback) { aCallback(); }
    Vector3 WorldToUIPos(Vector3 aPos) const { return aPos; }
    void AddPopNumber(const Ref<uPopNumber>&) {}
    void AddHeadNumber(const Ref<uHeadNumber>&) {}
    void RemovePopNumber(const Ref<uPopNumber>&) {}
    void RemoveHeadNumber(const Ref<uHeadNumber>&) {}
};
