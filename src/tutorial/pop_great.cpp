/*
 * Plays a row of sprites at a given place, fades the last one out and then switches its object off
 * for the next use.
 */
#include "tutorial/pop_great.h"

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uPopGreat);

void uPopGreat::Initialize(Vector3 aLocalPosition) {
    Object()->SetLocalPosition(aLocalPosition);
    _SpriteAni->SetAlpha(1);
    SetActive(true);
    // A reused object may still be playing; two routines would fight over the sprite and its
    // alpha.
    mCoAniSprite.Stop();
    mCoAniSprite = StartRoutine(CoAniSprite());
}

Routine uPopGreat::CoAniSprite() {
    for (const std::string& name : _SpriteNameArray) {
        _SpriteAni->SetSpriteName(name);
        // The total time is shared out evenly: four sprites in 1 second get 0.25 each.
        const float frameTime = _fAniTime / static_cast<float>(_SpriteNameArray.size());
        for (float time = 0; time < frameTime; time += Time::Delta()) co_await NextFrame();
    }
    for (float time = 0; time < _fAlphaTime; time += Time::Delta()) {
        _SpriteAni->SetAlpha(1 - time / _fAlphaTime);
        co_await NextFrame();
    }
    _SpriteAni->SetAlpha(0);
    SetActive(false);
}
