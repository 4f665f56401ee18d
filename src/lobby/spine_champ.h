// Shows one champion's illustration at a time, at the place that belongs to the lobby's panel.
#pragma once

#include <map>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class SpriteAnimation;
class uSpineElement;

class uSpineChamp : public Component {
public:
    void SetSpineSkin(int aSkinTID, bool bGray, float fAlpha_d = 1);
    /// Made at the first request. Empty when the bundle lacks it.
    Ref<uSpineElement> GetSpineElement(const std::string& strName);
    /// `type` is an `E_LOBBY_PANEL`. The shop has no illustration.
    void MoveSpine(int type);
    void Close() { SetActive(false); }

private:
    Tween TweenMoveAni;
    Ref<uSpineElement> _mCurrentSpine;
    std::map<std::string, Ref<uSpineElement>> _mdicSpine;
};

/// Plays a frame animation again at a fixed interval.
class u2DAniRepeater : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    OptionalRef<SpriteAnimation> _m2dAni;
    float _mDelay = 0;
    FIELDS(_m2dAni, _mDelay);

    float delta = 0;
};
