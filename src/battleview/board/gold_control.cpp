/*
 * Places a pooled coin, blends into a randomly picked clip and returns the coin once its animation
 * stops.
 */
#include "battleview/board/gold_control.h"

#include "frame/define.h"
#include "platform/anim/clip_player.h"
#include "platform/core/random.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uGoldControl);

void uGoldControl::PlayAction(Vector3 aPos, const Ref<SceneObject>& aTransParent) {
    SetParent(aTransParent);
    mTrans->SetPosition(aPos);
    if (const int count = static_cast<int>(_strAniNameArray.size()); count > 0)
        _Ani->CrossFade(_strAniNameArray[Random::Range(0, count)], _DEFINE::sfCrossFadeTime);
    StartRoutine(CoAniEndCheck());
}

// The first check comes before any wait, so a coin with nothing playing ends at once.
Routine uGoldControl::CoAniEndCheck() {
    while (_Ani->IsPlaying()) co_await NextFrame();
    ActionEnd();
}
