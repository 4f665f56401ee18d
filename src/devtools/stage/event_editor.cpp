/*
 * Runs one impact script at a time on the tool stage and finds the actors and cells that its
 * events refer to. StartImpactEvent stops the run before it, then starts a coroutine that updates
 * a uImpactExecute once a frame until that has no script left or its class is eIC_NONE. The player
 * and the coroutine's handle are the shared state, and StopImpactEvent empties both. The lookups
 * further down turn the script's enumerations into stage objects, or null, and Launch builds on
 * them.
 */
#include "devtools/stage/event_editor.h"

#include "battle/event_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/impact/impact_targets.h"
#include "devtools/stage/tool_actor.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGREventEditor);

namespace {

using enum E_IMPACT_OBJECT;

constexpr float kSoundFadeSeconds = 0.5f;

void FadeLoopingSounds(const uImpactExecute& player) {
    sMGRGameSound::Instance()->PlayEffSndLoop_FadeOut(player, kSoundFadeSeconds);
}

}  // namespace

void sMGREventEditor::StartImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml,
                                       const Ref<uActorControl>& aActorControl, int aiLoopCount, bool abIsStart,
                                       bool abIsLoop, bool abIsEnd, const Action& aCallback) {
    // Comes before the null test, so a null script still ends the preview that was running.
    StopImpactEvent();
    if (!aImpactEventXml) return;
    mCoroutineImpact = StartRoutine(
        CoImpactEvent(std::move(aImpactEventXml), aActorControl, aiLoopCount, abIsStart, abIsLoop, abIsEnd, aCallback));
}

// The parameters are taken by value, because the coroutine lives on after StartImpactEvent has
// returned and references would dangle after the first wait.
Routine sMGREventEditor::CoImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml,
                                       Ref<uActorControl> aActorControl, int aiLoopCount, bool abIsStart, bool abIsLoop,
                                       bool abIsEnd, Action aCallback) {
    // Held here too, as the callback may stop the preview from inside the player.
    const auto player = mImpactExecute = std::make_shared<uImpactExecute>();
    player->Init_Editor(aImpactEventXml, aActorControl, nullptr, abIsStart, abIsLoop, abIsEnd, aCallback);
    while (player->mImpactEventXml && player->mImpactClassType != E_IMPACT_CLASS::eIC_NONE) {
        // Passing `*this` as the iImpactFunction gives the player the Event_ overrides to call.
        player->ImpactUpdate_Editor(*this, aiLoopCount, abIsStart, abIsLoop, abIsEnd, Time::Delta(),
                                    {this, &sMGREventEditor::StopEffectLoop});
        co_await NextFrame();
    }
    // The callback may have stopped this run or begun another. Then mImpactExecute is null or a
    // different player, and stopping here would end the newer preview.
    if (mImpactExecute == player) StopImpactEvent();
}

void sMGREventEditor::StopImpactEvent() {
    // Each member is emptied before its old value is used, so a call made in the meantime finds
    // nothing to stop twice. The coroutine calls this as its last step and has nothing left to run
    // when its own handle is stopped.
    if (const auto player = std::exchange(mImpactExecute, {})) FadeLoopingSounds(*player);
    std::exchange(mCoroutineImpact, {}).Stop();
}

void sMGREventEditor::StopEffectLoop() {
    const Ref<uActorControl> actors[] = {_ToolActor->EditorControl(), Target(), _ToolActor->PetControl()};
    for (const auto& actor : actors) {
        if (actor) actor->StopEffectLoop();
    }
}

float sMGREventEditor::EventUpdateTime() const {
    return mImpactExecute ? mImpactExecute->mfEventUpdateTime : 0;
}

Ref<uActorControl> sMGREventEditor::CheckDataTarget(const Ref<uActorControl>& aOwner, const Ref<uActorControl>& aTarget,
                                                    E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE) {
    using enum E_IMPACT_TARGET;
    // Tests for a shared bit, not for equality, so a filter may combine several kinds. The order
    // below then decides: enemy together with own champion gives the target.
    const auto has = [&](E_IMPACT_TARGET bits) { return (ToInt(aeImpactTarget) & ToInt(bits)) != 0; };
    if (has(eIT_ENEMY)) return aTarget;
    if (has(eIT_ALLY_CHAMP)) return aOwner;
    return has(eIT_ALLY_MINION) ? aTarget : nullptr;
}

Ref<uActorControl> sMGREventEditor::Target() const {
    return _ToolActor->TargetControl();
}

Ref<uActorControl> sMGREventEditor::ActorOf(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                            E_IMPACT_TARGET aeImpactTarget) const {
    if (aeImpactObject == eIO_OWNER) return aImpactExecute.mActorControl;
    // HitKindOf is asked only whether there is a kind. The stage has a single target, so which hit
    // is meant makes no difference.
    if (aeImpactObject != eIO_TARGET && !HitKindOf(aeImpactObject)) return {};
    return CheckDataTarget(aImpactExecute.mActorControl, Target(), aeImpactTarget);
}

Ref<uActorControl> sMGREventEditor::ActorOf(const uImpactExecute& aImpactExecute, E_IMPACT_ACTOR aeImpactActor,
                                            E_IMPACT_TARGET aeImpactTarget) const {
    // The two enumerations number the actors alike.
    return ActorOf(aImpactExecute, static_cast<E_IMPACT_OBJECT>(aeImpactActor), aeImpactTarget);
}

Ref<uCell> sMGREventEditor::CellOf(E_IMPACT_OBJECT aeImpactObject) const {
    if (aeImpactObject == eIO_CELL) return sMGRWorld::Instance()->GetCell(_ToolActor->miSkillCellIndex);
    return aeImpactObject == eIO_CENTER ? sMGRWorld::Instance()->GetCenterCell() : nullptr;
}

void sMGREventEditor::CreateEffect(const Ref<uActorControl>& aActorControl, const std::string& astrEffectName,
                                   bool abIsLoop) {
    // The class name is needed: unqualified, the call would find this very method and recurse.
    sMGREvent::CreateEffect(aActorControl, astrEffectName, abIsLoop);
}

void sMGREventEditor::CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<uActorControl>& aTo,
                                         const std::string& astrEffectName) {
    if (aTo) sMGREvent::CreateEffectFlying(aFrom, aTo, astrEffectName);
}

void sMGREventEditor::CreateEffectSplineMove(const Ref<uActorControl>& aActorControl,
                                             const std::string& astrEffectName) {
    if (aActorControl) sMGREvent::CreateEffectSplineMove(aActorControl->CellID(), astrEffectName);
}

void sMGREventEditor::Launch(const uImpactExecute& aImpactExecute, const Ref<uActorControl>& aFrom,
                             E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                             const std::string& astrEffectName) const {
    // Cells come first and take no notice of the filter, which picks among actors. For the target
    // and the hit kinds below, aFrom stands in the owner's place in that filter.
    if (const auto cell = CellOf(aeImpactObject))
        return sMGREvent::CreateEffectFlying(aFrom, cell->Trans(), astrEffectName);
    if (aeImpactObject == eIO_OWNER) return CreateEffectFlying(aFrom, aImpactExecute.mActorControl, astrEffectName);
    if (aeImpactObject == eIO_TARGET || HitKindOf(aeImpactObject))
        CreateEffectFlying(aFrom, CheckDataTarget(aFrom, Target(), aeImpactTarget), astrEffectName);
}
