// The board's effects, its guides and its brightness.
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/ui_target_control.h"
#include "data/tables/card_tables.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"

namespace {

// One sweep over three arrows takes 3 × 0.4 + 0.6 = 1.8 seconds before it starts again.
constexpr float kArrowStepSeconds = 0.4f, kArrowRestSeconds = 0.6f;

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

Ref<uEffectParent> sMGRWorld::CreateAnyEffect(const std::string& astrEffectName) {
    if (astrEffectName.empty()) return {};
    const auto effect = mEffectPool.GetObjectAtDic(astrEffectName);
    if (effect) {
        // Each take gets a new id, even when the pool hands out the same object again. Holders can
        // compare ids to see whether an effect is still theirs. An unknown name uses up no id.
        effect->Initialize(++miCreateEffectID, astrEffectName, _TransEffectParent);
    } else {
        Debug::LogWarning("sMGRWorld::CreateEffect // no such effect : " + astrEffectName);
    }
    return effect;
}

// Loads the effect and returns it without Initialize, so preloading uses up no effect id.
void sMGRWorld::PreLoadingEffect(const std::string& astrEffectName) {
    const auto effect = astrEffectName.empty() ? nullptr : mEffectPool.GetObjectAtDic(astrEffectName);
    if (!effect) return;
    effect->EffectLoading();
    effect->ReturnObjectPool();
}

float sMGRWorld::RaceEffect(int aiUserID, int aiRace) {
    const std::string resource = ResourceOf("effect_race_player");
    const Ref<SceneObject> target = _UITargetControl ? _UITargetControl->Object() : nullptr;
    float seconds = 0;
    for (const auto& [uid, actor] : mMinionControlDic) {
        // The control knows the owner, but the race is on the card held by the card world, so the
        // uid links the two. Other users' minions become null here and are skipped by the check
        // below.
        const auto minion = actor->UserID() == aiUserID ? sMGRCardWorld::Instance()->GetMinionByUID(uid) : nullptr;
        if (!minion || !minion->CardTemplate() || minion->CardTemplate()->miCardRace != aiRace) continue;
        if (const auto effect = CreateEffect<uEffectFlying>(resource)) {
            effect->PlayFlying(actor, target, nullptr, true);
            // The effects start together, so the times are not added up. The result is the move
            // time of the last one created, or 0 when none was.
            seconds = effect->_fMoveTime;
        }
    }
    return seconds;
}

void sMGRWorld::SetMoveTarget(int aiCellID) {
    DisableMoveTarget();
    const Ref<uCell> cell = GetCell(aiCellID);
    if (cell) mEffectMoveTarget = CreateEffectByAlias<uEffectControl>("effect_move_target");
    // DisableMoveTarget has just emptied the member, so this one check covers both an unknown cell
    // and an effect that could not be made.
    if (!mEffectMoveTarget) return;
    miMoveTargetID = mEffectMoveTarget->GetEffecID();
    mEffectMoveTarget->PlayEffect(cell, false);
}

void sMGRWorld::DisableMoveTarget() {
    const auto marker = std::exchange(mEffectMoveTarget, {});
    // The pool may have given the marker to someone else since. If it was taken with id 7 and now
    // carries 12, it is no longer ours and is left alone.
    if (marker && marker->GetEffecID() == miMoveTargetID) marker->Remove(true);
}

void sMGRWorld::SetDirArrow(int aiCellID, E_ROTATION_DIR aDirType) {
    // The old sweep must stop first, or two routines would play the same arrows out of step.
    mCoGuideEffect.Stop();
    SetEffectGuidePos(aiCellID, aDirType);
    mCoGuideEffect = StartRoutine(CoEffectGuide());
}

// The first arrow goes on the cell after the given one. From cell 3, three arrows moving up the
// ids stand on 4, 5 and 6 and look towards 5, 6 and 7. Once there is no next cell, the remaining
// arrows are switched off.
void sMGRWorld::SetEffectGuidePos(int aiCellID, E_ROTATION_DIR aDirType) {
    const auto after = [aDirType](const Ref<uCell>& cell) { return cell ? cell->GetNextCell(aDirType) : nullptr; };
    Ref<uCell> cell = after(GetCell(aiCellID));
    for (const auto& arrow : _GuideParticleArray) {
        arrow->SetActive(static_cast<bool>(cell));
        if (!cell) continue;
        arrow->Object()->SetPosition(cell->Trans()->Position());
        cell = after(cell);
        if (cell) arrow->Object()->LookAt(cell->Trans()->Position());
    }
}

// Never ends by itself: it runs until SetDirArrow or DisableDirArrow stops it.
Routine sMGRWorld::CoEffectGuide() {
    for (;;) {
        for (const auto& arrow : _GuideParticleArray) {
            arrow->Play();
            co_await Seconds(kArrowStepSeconds);
        }
        co_await Seconds(kArrowRestSeconds);
    }
}

void sMGRWorld::DisableDirArrow() {
    // Stopping the sweep first keeps it from playing an arrow that is being switched off below.
    std::exchange(mCoGuideEffect, {}).Stop();
    for (const auto& arrow : _GuideParticleArray) {
        arrow->Stop();
        arrow->SetActive(false);
    }
}

// Listed actors are spared and keep the brightness they have. An actor list takes precedence, and
// the touch list counts only when there is none. With neither, all champions and minions are set.
// The member pointer picks the system or the impact side.
void sMGRWorld::SetActorsBright(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                                void (uActorControl::*aSetBright)(float), float afBright) {
    const auto apply = [&](const Ref<uActorControl>& actor, auto findUnit) {
        if (aActorControlList) {
            if (Holds(*aActorControlList, actor)) return;
        } else if (aTouchActorList) {
            const auto unit = findUnit();
            if (unit && Holds(*aTouchActorList, unit->ActorStatus())) return;
        }
        ((*actor).*aSetBright)(afBright);
    };
    for (const auto& [userID, champ] : mChampControlDic)
        apply(champ, [&] { return sMGRGame::Instance()->GetChampion(userID); });
    for (const auto& [uid, minion] : mMinionControlDic)
        apply(minion, [&] { return sMGRCardWorld::Instance()->GetMinionByUID(uid); });
}

void sMGRWorld::SetWorldBright_System(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                                      const TouchObjectList* aTouchCellList, float afBright) {
    SetActorsBright(aActorControlList, aTouchActorList, &uActorControl::SetBrightSystem, afBright);
    if (mStageScene) mStageScene->SetWorldBright_System(aTouchCellList, afBright);
}

void sMGRWorld::SetWorldBright_Impact(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                                      const TouchObjectList* aTouchCellList, float afBright) {
    SetActorsBright(aActorControlList, aTouchActorList, &uActorControl::SetBrightImpact, afBright);
    if (mStageScene) mStageScene->SetWorldBright_Impact(aTouchCellList, afBright);
}

void sMGRWorld::SetWorldBright_Impact(const ActorList* aActorControlList, float afStartBright, float afEndBright,
                                      float afDuration) {
    // The list is copied because the routine goes on after this call returns, when the caller's
    // list may be gone. A null list becomes an empty one, which spares nobody.
    StartRoutine(CoWorldBright_Impact(aActorControlList ? *aActorControlList : ActorList(), afStartBright, afEndBright,
                                      afDuration));
}

Routine sMGRWorld::CoWorldBright_Impact(ActorList aActorControlList, float afStartBright, float afEndBright,
                                        float afDuration) {
    // A duration of 0 skips the loop and therefore the division by it. Fading from 1 to 0.4 over
    // 0.5 seconds gives progress 0.5 and brightness 0.7 after 0.25 seconds.
    for (const double start = Time::Now(); Time::Now() - start < afDuration; co_await NextFrame()) {
        const float progress = static_cast<float>(Time::Now() - start) / afDuration;
        SetWorldBright_Impact(&aActorControlList, nullptr, nullptr, Lerp(afStartBright, afEndBright, progress));
    }
    // The loop ends at the first frame past the duration without having set the end value, so it
    // is set here exactly.
    SetWorldBright_Impact(&aActorControlList, nullptr, nullptr, afEndBright);
}
