// Rolls a die of any skin.
#pragma once

#include "platform/scene/component.h"

class uDiceControl;

class uActorPreview : public Component {
public:
    /// Opens the bundles of all dice skins, and rolls the last, which `index` is left at.
    void Init() { StartRoutine(CoInit()); }
    void CreateDice() { CreateDice(index); }
    /// It replaces the die that there was. An unknown skin does nothing.
    void CreateDice(int aiDiceSkinTID);
    void PlayAction();
    void OnClick_Dice(int aiDiceSkinTID);

    Ref<uDiceControl> DiceControl;
    /// The TID of the skin to show.
    int index = 0;

private:
    Routine CoInit();

    FIELDS(DiceControl, index);
    HANDLERS(Init, PlayAction, OnClick_Dice);
};
