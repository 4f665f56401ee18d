// Up to two gains or losses, each with its icon, that float over an actor for a moment.
#pragma once

#include <limits>

#include "frame/object_pool.h"

class Label;
class Widget;
class uActorControl;

NAMED_ENUM(E_HEAD_NUMBER, eHN_NONE, eHN_HEAL, eHN_GOLD, eHN_MANA, eHN_CARD);

class uHeadNumber : public uObjectPoolParent<uHeadNumber> {
public:
    /// Reads as a word.
    static constexpr int kMaximum = std::numeric_limits<int>::max();

    void Initialize(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType1, bool mbIsPlus1,
                    int aiNumber1, E_HEAD_NUMBER aHeadNumberType2, bool mbIsPlus2, int aiNumber2,
                    const Ref<SceneObject>& aTransParent);
    void SetPivot(int aiPivotIndex, E_HEAD_NUMBER aHeadNumberType, bool mbIsPlus, int aiNumber);
    /// Leaves the board's list and goes back to its pool.
    void Remove();

private:
    Routine CoFadeOut(float afDuration);

    Ref<Widget> _Widget;
    std::vector<Ref<SceneObject>> _ObjPivotArray, _ObjHealArray, _ObjGoldArray, _ObjManaArray, _ObjCardArray;
    std::vector<Ref<Label>> _LabelNumberArray;

    FIELDS(_Widget, _ObjPivotArray, _ObjHealArray, _ObjGoldArray, _ObjManaArray, _ObjCardArray, _LabelNumberArray);
};
