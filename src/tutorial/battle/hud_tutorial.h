// The battle screen's dice, mulligan and buttons as the scripted battles use them.
#pragma once

#include "battleview/hud/dice_roll_ui.h"
#include "battleview/hud/ingame_button_ui.h"
#include "battleview/hud/mulligan_ui.h"

class Collider;

/// The gauge runs by itself and stops where the script wants it. Only then can the button be touched.
class uDiceRollUI_Tutorial : public uDiceRollUI {
public:
    using uDiceRollUI::Open;
    void Open() override;
    void SetDicePress(bool abIsRoll) override;
    void OnPress_DiceRoll() override { ShowPressed(true); }
    void OnRelease_DiceRoll() override;
    void Callback_DiceRollStop();

private:
    void StopRolling(float afSoundFadeSeconds);

    OptionalRef<SceneObject> _ObjDiceNumberFrame, _ObjRollNumberFrame;
    Ref<Collider> _BoxCollider;

    FIELDS(_ObjDiceNumberFrame, _ObjRollNumberFrame, _BoxCollider);
};

/// Has a button over each card, so that guidance can point at one.
class uMulliganUI_Tutorial : public uMulliganUI {
public:
    void Open() override;
    void OnClick_Card(int aiIndex);
    void OnClick_Card_00() { OnClick_Card(0); }
    void OnClick_Card_01() { OnClick_Card(1); }
    void OnClick_Card_02() { OnClick_Card(2); }

private:
    Ref<SceneObject> _ObjMulliganButtons;

    FIELDS(_ObjMulliganButtons);
    HANDLERS(OnClick_Card_00, OnClick_Card_01, OnClick_Card_02);
};

/// The turn can be ended only when no card is left to play.
class uIngameButtonUI_Tutorial : public uIngameButtonUI {
public:
    void OnClick_EndTurnButton() override;
    void OnClick_Skip();

private:
    HANDLERS(OnClick_Skip);
};
