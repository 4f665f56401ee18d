// The damage number that bursts out of an actor.
#pragma once

#include "frame/object_pool.h"

class Sprite;
class uActorControl;
class uSpriteNumber;

class uPopNumber : public uObjectPoolParent<uPopNumber> {
public:
    void Initialize(const Ref<uActorControl>& aActorControl, int aiNumber, bool abIsPowerDamage,
                    const Ref<SceneObject>& aTransParent);
    void ChangeScale(float afScale);
    void ChangeAlpha(float afAlpha);
    /// Leaves the board's list and goes back to its pool.
    void Remove();

private:
    Routine CoFadeOut(Curve aCurveScale, float afDuration);

    Ref<Sprite> _SpritePop;
    Ref<uSpriteNumber> _SpriteNumber;
    Curve _CurveNumberScale, _CurvePowerScale;
    float _fCurveTime = 0.5f;
    /// From the top right corner of the screen: how far to the left a burst may be beside the panel there, and how
    /// far down it has to be otherwise. Zero keeps it where its actor is.
    Vector2 _vCornerClearance{0};

    FIELDS(_SpritePop, _SpriteNumber, _CurveNumberScale, _CurvePowerScale, _fCurveTime, _vCornerClearance);
};
