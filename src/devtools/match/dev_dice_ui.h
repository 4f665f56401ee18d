// Lets a developer choose the die.
#pragma once

#include "platform/scene/component.h"

class uDevDiceUI : public Component {
public:
    void OnClick_DevDice(int aiDevDice);
    void OnClick_DevDice1() { OnClick_DevDice(1); }
    void OnClick_DevDice2() { OnClick_DevDice(2); }
    void OnClick_DevDice3() { OnClick_DevDice(3); }
    void OnClick_DevDice4() { OnClick_DevDice(4); }
    void OnClick_DevDice5() { OnClick_DevDice(5); }
    void OnClick_DevDice6() { OnClick_DevDice(6); }

private:
    HANDLERS(OnClick_DevDice1, OnClick_DevDice2, OnClick_DevDice3, OnClick_DevDice4, OnClick_DevDice5,
             OnClick_DevDice6);
};
