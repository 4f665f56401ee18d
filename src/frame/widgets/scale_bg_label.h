// A speech bubble that fits its text, pops open and fades shut.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class Animator;
class Label;
class Sprite;

/// The theme's `bubble` element makes one. Its label's width is where the text wraps at most; a text whose last line
/// would hold a word or two alone is wrapped narrower, so that the lines come out even.
class uScaleBGLabel : public Component {
public:
    static constexpr float mfOpenAniDuringTime = 0.22f, mfCloseAniDuringTime = 0.23f;

    std::string Text() const;
    void SetText(std::string_view astrText) { SetLabelText(astrText); }
    void SetLabelText(std::string_view astrText);
    void SetBGScale();
    Ref<Sprite> SpriteBG() const { return _SpriteBG; }

    /// The callback runs when it has closed again.
    void Open(Action aCallback = {});
    void Close();
    void Great();
    bool isClosing() const { return mbClosing; }
    void SetIsClosing(bool abClosing) { mbClosing = abClosing; }

protected:
    virtual void OpenComplete() {}

    OptionalRef<Animator> _Animator;
    Ref<Label> _LabelText;
    OptionalRef<Sprite> _SpriteBG, _SpriteBG_glow;
    float _mPaddingX = 0, _mPaddingY = 0;

private:
    void BalanceLines();
    void CloseComplete();
    void PlayAtOnce(std::string_view astrState);

    bool mbClosing = false;
    std::optional<float> mWrapWidth;
    Tween mScaleTweener;
    Action mCallback;

    FIELDS(_Animator, _LabelText, _SpriteBG, _SpriteBG_glow, _mPaddingX, _mPaddingY);
};
