/*
 * Shows one or two numbers above an actor, holds them at full opacity, then fades them out and
 * returns the object to its pool. Initialize registers with the world, converts the head position
 * to UI space, fills both pivots and starts the fade, which ends in Remove. The position is read
 * once, so the number does not follow an actor that moves.
 */
#include "battleview/hud/head_number.h"

#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "frame/define.h"
#include "frame/strings/local_text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uHeadNumber);

namespace {

constexpr float kFadeSeconds = 0.5f;

// A champion or minion without a head object falls back to its own position. Other actor types
// give kZero.
Vector3 HeadPosition(uActorControl& aActor) {
    Ref<SceneObject> head;
    if (aActor.GetObjectType() == E_OBJECT_TYPE::eOT_CHAMPION) {
        head = aActor.GetTransHeadUI();
    } else if (aActor.GetObjectType() == E_OBJECT_TYPE::eOT_MINION) {
        if (const auto model = aActor.GetModelControl()) head = model->GetDummy(E_DUMMY_TYPE::eDT_HEAD);
    } else {
        return kZero;
    }
    return (head ? head : aActor.Object())->Position();
}

}  // namespace

void uHeadNumber::Initialize(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType1, bool mbIsPlus1,
                             int aiNumber1, E_HEAD_NUMBER aHeadNumberType2, bool mbIsPlus2, int aiNumber2,
                             const Ref<SceneObject>& aTransParent) {
    const Ref<sMGRWorld> world = sMGRWorld::Instance();
    world->AddHeadNumber(this);
    SetParent(aTransParent);
    Object()->SetPosition(world->WorldToUIPos(aActorControl ? HeadPosition(*aActorControl) : kZero));
    SetPivot(0, aHeadNumberType1, mbIsPlus1, aiNumber1);
    SetPivot(1, aHeadNumberType2, mbIsPlus2, aiNumber2);
    StartRoutine(CoFadeOut(_DEFINE::GetValue("headnumberactivetime")));
}

// eHN_NONE hides the whole pivot and leaves its icons and label stale, which is harmless because
// the next visible type sets them all again. kMaximum shows the localized word with a plus,
// whatever mbIsPlus says.
void uHeadNumber::SetPivot(int aiPivotIndex, E_HEAD_NUMBER aHeadNumberType, bool mbIsPlus, int aiNumber) {
    using enum E_HEAD_NUMBER;
    _ObjPivotArray.at(aiPivotIndex)->SetActive(aHeadNumberType != eHN_NONE);
    if (aHeadNumberType == eHN_NONE) return;
    _ObjHealArray.at(aiPivotIndex)->SetActive(aHeadNumberType == eHN_HEAL);
    _ObjGoldArray.at(aiPivotIndex)->SetActive(aHeadNumberType == eHN_GOLD);
    _ObjManaArray.at(aiPivotIndex)->SetActive(aHeadNumberType == eHN_MANA);
    _ObjCardArray.at(aiPivotIndex)->SetActive(aHeadNumberType == eHN_CARD);
    _LabelNumberArray.at(aiPivotIndex)
        ->SetText(aiNumber == kMaximum ? Format("+{0}", LocalText("headnumber_max"))
                                       : Format(mbIsPlus ? "+{0}" : "-{0}", aiNumber));
}

Routine uHeadNumber::CoFadeOut(float afDuration) {
    // A pooled object still carries the low alpha of its last fade.
    _Widget->SetAlpha(1);
    co_await Seconds(afDuration);
    // After 0.125 s of the 0.5 s fade, alpha is 1 - 0.125 / 0.5 = 0.75.
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
        _Widget->SetAlpha(1 - elapsed / kFadeSeconds);
        co_await NextFrame();
    }
    Remove();
}

// Stopping the routines first keeps a pending fade from running on an object already back in the
// pool.
void uHeadNumber::Remove() {
    StopAllRoutines();
    sMGRWorld::Instance()->RemoveHeadNumber(this);
    ReturnObjectPool();
}
