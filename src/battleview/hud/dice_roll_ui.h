// The dice button. Its gauge sweeps over a low and a high half, and where it stops is the step that the player asks
// for.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class ClipPlayer;
class Sprite;
class Widget;

class uDiceRollUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::DICEROLL; }
    void Open(const std::string& astrDiceSkinImage);
    void Open() override;
    void Close() override;
    /// The auto-dice preference has changed while the panel is open.
    void ChangeDiceType();
    void SetLeftTurn(int aiLeftTurn, bool abIsFever);
    /// What letting go now would ask for: 1 low, 2 high.
    int WantedStep() const;
    /// Where the high step begins.
    float Threshold() const;

    virtual void SetDicePress(bool abIsRoll);
    virtual void DiceRollGauge(bool abIsRoll);
    virtual void OnPress_DiceRoll();
    virtual void OnRelease_DiceRoll();

    /// From 0 to 1. The roll clip drives these three.
    float _fGauge = 0;
    float _fAlphaLeft = 1, _fAlphaRight = 0;

protected:
    static constexpr int kLowStep = 1, kHighStep = 2;
    /// Where the high step begins.
    static constexpr float kHalf = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    Routine CoRollAlpha();
    Routine CoRollSprite();
    /// Draws the gauge until it has reached the value.
    Routine CoRollSprite_Callback(float afStopGauge, Action aCallback);
    void ShowPressed(bool abPressed);
    void DrawGauge();

    Ref<Sprite> _SpriteDice;
    Ref<Widget> _WidgetDice, _WidgetRoll;
    Ref<SceneObject> _ObjNormal, _ObjPress;
    Ref<ClipPlayer> _AniRoll;
    Ref<Sprite> _SpriteGaugeLeft, _SpriteGaugeRight, _SpriteAdviceLeft, _SpriteAdviceRight;
    Ref<SceneObject> _ObjLeftTurn;
    Ref<Label> _LabelLeftTurn;
    /// A mark on the gauge at the threshold, which moves up it while the player's dice are weighted low.
    Ref<SceneObject> _TransBoundary;

    RoutineHandle mCoRollAlpha, mCoRollSprite;

    FIELDS(_fGauge, _fAlphaLeft, _fAlphaRight, _SpriteDice, _WidgetDice, _WidgetRoll, _ObjNormal, _ObjPress, _AniRoll,
           _SpriteGaugeLeft, _SpriteGaugeRight, _SpriteAdviceLeft, _SpriteAdviceRight, _ObjLeftTurn, _LabelLeftTurn,
           _TransBoundary);
    HANDLERS(OnPress_DiceRoll, OnRelease_DiceRoll);
};
