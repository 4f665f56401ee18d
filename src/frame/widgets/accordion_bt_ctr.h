// One tab of an accordion bar: wide with its label while selected, narrow otherwise.
#pragma once

#include "platform/scene/component.h"

class Animator;
class Button;
class InputField;
class Label;
class Sprite;

/// Takes the id of a tab.
using OnClickTab_Delegate = Callback<void(int)>;

/// What a bar asks of its tabs.
class iAccordionBT {
public:
    virtual void InitTabCtrl(int aiID, OnClickTab_Delegate aCallback) = 0;
    /// `abImmediate` plays the change even when the tab is that way already.
    virtual void ExpandButton(bool abExpand, bool abImmediate) = 0;
    /// The world point at which the next tab begins.
    virtual Vector2 GetWldEndPosX() const = 0;
    virtual void SetPos(Vector2 aWorld) = 0;
    virtual bool isAni() const = 0;
    virtual void TabSizeUpdate() = 0;
    virtual void TabSizeUpdate_ForEditor() = 0;
    virtual void EnableButton(bool abEnable) = 0;
    virtual bool isEnable() const = 0;

protected:
    ~iAccordionBT() = default;
};

/// The clips of the animator beside it drive `_ani_width_rate`, and their end states carry `uAnimationStateEnter`.
/// The theme's `accordionTab` element makes one.
class uAccordionBTCtr : public Component, public iAccordionBT {
public:
    void InitTabCtrl(int aiID, OnClickTab_Delegate aCallback) override;
    void ExpandButton(bool abExpand, bool abImmediate) override;
    Vector2 GetWldEndPosX() const override;
    void SetPos(Vector2 aWorld) override { Object()->SetPosition({aWorld, 0}); }
    bool isAni() const override { return mbAni; }
    void TabSizeUpdate() override;
    void TabSizeUpdate_ForEditor() override { RecalculateWidth(); }
    void EnableButton(bool abEnable) override;
    bool isEnable() const override;

    void SetText(std::string_view astrText);
    std::string GetText() const;
    Ref<Label> NormalLabel() const { return _NormalLabel; }
    /// For renaming the tab; most have none.
    Ref<InputField> InputName() const { return _InputName; }
    void ONClick() { onClickCallback(mID); }
    void AniStateEnter() { mbEndOfAni = true; }

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Button> MainButton() const;
    void RecalculateWidth();
    void PlayState(std::string_view astrState, float afFrom = 0);

    int _FoldWidth = 0, _ExpandWidth = 0;
    /// Its pivot is at the bottom left.
    Ref<Sprite> _MainButtonImg;
    Ref<Label> _NormalLabel;
    OptionalRef<InputField> _InputName;
    /// 0 is folded and 1 expanded.
    float _ani_width_rate = 0;
    OptionalRef<Label> _EllipsisLabel;
    int _LabelRightMargin = 0;
    OptionalRef<Sprite> _AutoScaleGlow;

    bool mbAni = false, mbEndOfAni = false, mbExpanded = false;
    int mID = 0;
    OnClickTab_Delegate onClickCallback;

    FIELDS(_FoldWidth, _ExpandWidth, _MainButtonImg, _NormalLabel, _InputName, _ani_width_rate, _EllipsisLabel,
           _LabelRightMargin, _AutoScaleGlow);
    HANDLERS(ONClick, AniStateEnter);
};
