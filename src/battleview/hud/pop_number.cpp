/*
 * Places a pooled number over an actor, scales it along a curve, holds it, fades it out and
 * returns it to the pool. Initialize registers it with the world and starts the routine, whose
 * last step is Remove, which undoes the registration.
 */
#include "battleview/hud/pop_number.h"

#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "frame/define.h"
#include "frame/widgets/sprite_number.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uPopNumber);

namespace {

// Falls back to the actor's own position when it has no model or the model has no centre bone.
Vector3 CentreOf(uActorControl& aActor) {
    const auto model = aActor.GetModelControl();
    const Ref<SceneObject> bone = model ? model->GetDummy(E_DUMMY_TYPE::eDT_Center) : nullptr;
    return (bone ? bone : aActor.Object())->Position();
}

}  // namespace

void uPopNumber::Initialize(const Ref<uActorControl>& aActorControl, int aiNumber, bool abIsPowerDamage,
                            const Ref<SceneObject>& aTransParent) {
    const Ref<sMGRWorld> world = sMGRWorld::Instance();
    world->AddPopNumber(this);
    SetParent(aTransParent);
    Object()->SetPosition(world->WorldToUIPos(aActorControl ? CentreOf(*aActorControl) : kZero));
    // The opponent's panel covers the top right corner of the screen, over the board.
    Vector3 place = Object()->LocalPosition();
    const Vector3 corner = world->UITopRightIn(*aTransParent);
    // Both points are local to the parent set above. With the corner at (500, 300) and a clearance
    // of (200, 100), a burst at (350, 280) drops to y 200, while one at (250, 280) stays. The min
    // never raises a burst that is already lower.
    if (place.x > corner.x - _vCornerClearance.x) place.y = std::min(place.y, corner.y - _vCornerClearance.y);
    Object()->SetLocalPosition(place);
    _SpriteNumber->SetNumber(aiNumber);
    StartRoutine(CoFadeOut(abIsPowerDamage ? _CurvePowerScale : _CurveNumberScale, _DEFINE::sfPopNumberActiveTime));
}

void uPopNumber::ChangeScale(float afScale) {
    Object()->SetLocalScale({afScale, afScale, 1});
}

void uPopNumber::ChangeAlpha(float afAlpha) {
    _SpritePop->SetAlpha(afAlpha);
    _SpriteNumber->SetAlpha(afAlpha);
}

Routine uPopNumber::CoFadeOut(Curve aCurveScale, float afDuration) {
    ChangeAlpha(1);
    for (float elapsed = 0; elapsed < _fCurveTime; elapsed += Time::Delta()) {
        ChangeScale(aCurveScale.Evaluate(elapsed / _fCurveTime));
        co_await NextFrame();
    }
    // Settles on the curve's end, which the loop stops short of.
    ChangeScale(aCurveScale.Evaluate(1));
    co_await Seconds(afDuration);
    for (float elapsed = 0; elapsed < _DEFINE::sfPopNumberFadeOutTime; elapsed += Time::Delta()) {
        ChangeAlpha(1 - elapsed / _DEFINE::sfPopNumberFadeOutTime);
        co_await NextFrame();
    }
    Remove();
}

void uPopNumber::Remove() {
    // Stopped before pooling, so that an early Remove leaves no old fade running on a reused
    // number.
    StopAllRoutines();
    sMGRWorld::Instance()->RemovePopNumber(this);
    ReturnObjectPool();
}
