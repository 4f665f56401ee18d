/*
 * Runs the tool stage: it loads a board, puts exchangeable models on the actors and updates them
 * each frame. Stage and model loads are routines that share two flags, and a model load waits
 * until both are clear. The four model loaders pass through one routine, which swaps the model and
 * then calls a set-up method for that actor. The public cell indices say where the editor's actor
 * and the target belong, and the world manager turns those numbers into cells. Copies of the
 * target live in a list that must hold only living objects.
 */
#include "devtools/stage/tool_actor.h"

#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/dice_control.h"
#include "battleview/board/world_manager.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/time_scale_keys.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"

REGISTER_COMPONENT(uToolActor);

namespace {

// The pet shares the user of the editor's actor, and copies share that of the target.
constexpr int kEditorUserID = 0, kTargetUserID = 1;
constexpr std::array kCellTypes = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr float kZoomSeconds = 0.5f, kZoomSize = 0.7f;
constexpr float kSpeedUpStep = 1;

// Null for a missing actor as well as for one without a model, so one test covers both.
Ref<uModelControl> ModelOf(const Ref<uActorControl>& actor) {
    return actor ? actor->GetModelControl() : nullptr;
}

// RefreshActorPos, CharCopy and CharDelete end with this, since each changes who stands on the
// cells.
void TurnActors() {
    sMGRWorld::Instance()->RefreshBattleRotate(kEditorUserID);
}

}  // namespace

// The system object rests meanwhile: its update would act on the bracket keys a second time.
void uToolActor::OnEnable() {
    if (sMGRSystem::Check()) sMGRSystem::Instance()->SetEnabled(false);
}

void uToolActor::OnDisable() {
    if (sMGRSystem::Check()) sMGRSystem::Instance()->SetEnabled(true);
}

// The stage flag starts out true, so model loads that are requested before this routine gets to
// its stage wait for it as well.
Routine uToolActor::CoStart() {
    if (_EditorControl) _EditorControl->SetPetControl(_PetControl);
    sMGRWorld::Instance()->Initialize();
    sMGRGameSound::InitExplicit();
    sMGRGameSound::Instance()->Load(E_RESOURCE_LOAD_TYPE::eRL_EDITOR);
    co_await CoLoadStage("stage_001", false);
}

// The name comes by value because the routine runs on after its caller has returned. For
// "stage_001" the bundle is "stage/stage_001" and the scene "sc_stage_001".
Routine uToolActor::CoLoadStage(std::string astrStageName, bool abIsRefreshActorPos) {
    mbIsStageLoading = true;
    const std::string bundle = "stage/" + astrStageName, scene = "sc_" + astrStageName;
    const std::vector cellTypes(kCellTypes.begin(), kCellTypes.end());
    const auto world = sMGRWorld::Instance();
    co_await world->CoUnloadStage();
    // The board's editor load only adopts a stage that is there already.
    co_await sMGRSystem::CoLoadAddSceneAssetBundle<uStageScene>(bundle, scene, true, nullptr);
    co_await world->CoLoadStage_Editor(kEditorUserID, bundle, scene, cellTypes, true);
    // Seating needs the new cells, and it comes before RefreshActorPos so that the move starts
    // from cells that know their actors.
    SeatActors();
    if (abIsRefreshActorPos) RefreshActorPos();
    mbIsStageLoading = false;
}

/// Actors remember their cells' numbers from the last stage, but the new cells do not know them.
void uToolActor::SeatActors() const {
    // The pet and the die are not seated. A missing actor, or a number for which the board has no
    // cell, is skipped below.
    sMGRWorld::ActorList actors = {_EditorControl, _TargetControl};
    actors.insert(actors.end(), mCharCopyList.begin(), mCharCopyList.end());
    for (const auto& actor : actors) {
        if (const auto cell = actor ? sMGRWorld::Instance()->GetCell(actor->CellID()) : nullptr)
            cell->PushActorControl(actor, nullptr, 0, false, false);
    }
}

Routine uToolActor::CoLoadEditModel(Template aModel, ActionScript aActionEventXml) {
    return CoLoadModel(_EditorControl, std::move(aModel), std::move(aActionEventXml), &uToolActor::SetUpEditor);
}

Routine uToolActor::CoLoadTargetModel(Template aModel, ActionScript aActionEventXml) {
    return CoLoadModel(_TargetControl, std::move(aModel), std::move(aActionEventXml), &uToolActor::SetUpTarget);
}

Routine uToolActor::CoLoadPetModel(Template aModel, ActionScript aActionEventXml) {
    return CoLoadModel(_PetControl, std::move(aModel), std::move(aActionEventXml), &uToolActor::SetUpPet);
}

Routine uToolActor::CoLoadDiceModel(Template aModel, ActionScript aActionEventXml) {
    return CoLoadModel(_DiceControl, std::move(aModel), std::move(aActionEventXml), &uToolActor::SetUpDice);
}

// The arguments come by value, since the wait can outlast the caller's own. After the wait nothing
// suspends, so no frame falls between the destruction of the old model and the set-up of the new
// one.
Routine uToolActor::CoLoadModel(Ref<uActorControl> aActorControl, Template aModel, ActionScript aActionEventXml,
                                ModelSetup aSetup) {
    while (mbIsStageLoading || mbIsModelLoading) co_await NextFrame();
    const auto object = aActorControl && aModel ? aModel.Instantiate() : nullptr;
    if (!object) co_return;
    const auto model = object->GetComponent<uModelControl>();
    // This is settled before the old model is touched, so an unsuitable template leaves the actor
    // as it was.
    if (!model) co_return DiscardLacking(*object, "uModelControl");

    mbIsModelLoading = true;
    // Clears the flag on every way out; if it stayed set, later loads would wait forever and
    // OnUpdate would leave the actors still.
    const ScopeExit done([this] { mbIsModelLoading = false; });
    aActorControl->ClearEffectControlEditor(true);
    // If this model was selected, the selection empties with it, and SetSelectModelRes must be
    // called again to pick the new one.
    if (const auto old = aActorControl->GetModelControl()) old->Object()->Destroy();
    model->Initiailize(aActorControl->Object(), aActorControl);
    // The script goes in before the set-up, which thus already finds the replaced actions.
    if (aActionEventXml) model->ActionEventXml() = std::move(*aActionEventXml);
    (this->*aSetup)(model);
}

void uToolActor::SetUpEditor(const Ref<uModelControl>& aModelControl) {
    _EditorControl->Initiailize(kEditorUserID, aModelControl);
    _EditorControl->SetBattleMotion(true);
    // The pet is attached to the editor's actor, so this is repeated for each new model of that
    // actor.
    if (_PetControl) _PetControl->InitAttachDummy(_EditorControl, E_DUMMY_TYPE::eDT_NONE);
    if (const auto pet = ModelOf(_PetControl)) {
        for (int mesh = 0; mesh < pet->GetRendererCount(); ++mesh) _PetControl->SetActiveRenderer(mesh, false, true);
    }
    RefreshActorPos(true, false);
}

void uToolActor::SetUpTarget(const Ref<uModelControl>& aModelControl) {
    _TargetControl->Initiailize(kTargetUserID, aModelControl);
    _TargetControl->SetBattleMotion(true);
    RefreshActorPos(false, true);
}

// No RefreshActorPos follows, because the pet has no cell index of its own.
void uToolActor::SetUpPet(const Ref<uModelControl>& aModelControl) {
    _PetControl->Initialize(kEditorUserID, aModelControl);
}

void uToolActor::SetUpDice(const Ref<uModelControl>& aModelControl) {
    _DiceControl->Initialize(sMGRWorld::Instance()->GetDiceCenter(), aModelControl);
    _DiceControl->SetAngleY(true);
}

void uToolActor::SetSelectModelRes(E_SELECT_MODEL aeSelectModel) {
    // The order must match E_SELECT_MODEL, whose value is the index: eSM_PET is 2 and picks
    // _PetControl.
    const Ref<uActorControl> actors[] = {_EditorControl, _TargetControl, _PetControl, _DiceControl};
    if (!IsEnumMember(aeSelectModel)) return;
    const Ref<uActorControl> actor = actors[ToInt(aeSelectModel)];
    // A missing actor leaves the earlier selection in place.
    if (!actor) return;
    mSelectActorControl = actor;
    mSelectModelControl = actor->GetModelControl();
    if (aeSelectModel == E_SELECT_MODEL::eSM_DICE) actor->SetActive(true);
}

// The pointer leads into the selected model, so do not keep it across a model load.
uActionEventXml* uToolActor::SelectActionEventXml() const {
    return mSelectModelControl ? &mSelectModelControl->ActionEventXml() : nullptr;
}

// Refuses when the target has no model, the cell does not exist or a copy stands there already, so
// that CharDelete can find a copy by its cell alone.
void uToolActor::CharCopy() {
    const auto original = ModelOf(_TargetControl);
    if (!original || GetCellIDToCharCopy(miTargetCellIndex) || !sMGRWorld::Instance()->GetCell(miTargetCellIndex))
        return;
    const auto copy = _prMinionControl.Instantiate(_TransCharCopy)->GetComponent<uMinionControl>();
    const auto model = original->Object()->Clone()->GetComponent<uModelControl>();
    model->Initiailize(copy->Object(), copy);
    copy->Init_Editor(kTargetUserID, model);
    copy->SetBattleMotion(true);
    mCharCopyList.push_back(copy);
    copy->CellPopPush_Tool(miTargetCellIndex, false);
    TurnActors();
}

void uToolActor::CharDelete() {
    const auto copy = GetCellIDToCharCopy(miTargetCellIndex);
    if (!copy || !ModelOf(_TargetControl)) return;
    if (const auto cell = sMGRWorld::Instance()->GetCell(miTargetCellIndex)) cell->PopMinionControl(copy, false);
    // UpdateActors calls each entry unchecked, so the copy has to leave the list before its object
    // is destroyed.
    std::erase(mCharCopyList, copy);
    copy->ClearAllEffectControl();
    copy->Object()->Destroy();
    TurnActors();
}

// Searches from the newest copy backwards, and returns null if none stands on the cell.
Ref<uMinionControl> uToolActor::GetCellIDToCharCopy(int aiCellID) const {
    const auto found = std::find_if(mCharCopyList.rbegin(), mCharCopyList.rend(),
                                    [&](const auto& copy) { return copy->CellID() == aiCellID; });
    return found != mCharCopyList.rend() ? *found : nullptr;
}

void uToolActor::RefreshActorPos(bool abEditor, bool abTarget) {
    if (abEditor && _EditorControl) _EditorControl->CellPopPush_Tool(miEditorCellIndex, false);
    if (abTarget && _TargetControl) _TargetControl->CellPopPush_Tool(miTargetCellIndex, false);
    TurnActors();
}

void uToolActor::SetActorBright(const Ref<uActorControl>& aActorControl, float afStartBright, float afEndBright,
                                float afDuration) {
    StartRoutine(CoActorBright(aActorControl, afStartBright, afEndBright, afDuration));
}

// From 1 to 3 over 2 seconds, the brightness is 2 after one second. The actor is tested anew each
// frame, as it may be destroyed meanwhile. A duration of zero skips the loop, and with it the
// division, and goes straight to the end value.
Routine uToolActor::CoActorBright(Ref<uActorControl> aActorControl, float afStartBright, float afEndBright,
                                  float afDuration) {
    for (const double start = Time::Now(); aActorControl && Time::Now() - start < afDuration; co_await NextFrame())
        aActorControl->SetBrightImpact(
            Lerp(afStartBright, afEndBright, static_cast<float>(Time::Now() - start) / afDuration));
    // The last pass of the loop falls short of the duration, so the end value is set by itself.
    if (aActorControl) aActorControl->SetBrightImpact(afEndBright);
}

void uToolActor::OnUpdate() {
    FollowZoomKeys();
    if (!mbIsModelLoading) UpdateActors();
    FollowTimeScaleKeys(kSpeedUpStep);
}

void uToolActor::FollowZoomKeys() const {
    if (Input::KeyPressed(Key{'a'})) {
        if (const auto cell = _EditorControl ? sMGRWorld::Instance()->GetCell(_EditorControl->CellID()) : nullptr)
            uCamController::Instance()->SetZoomIn(true, kZoomSeconds, kZoomSize, cell->Trans()->Position());
    }
    // Zooming out needs no actor or cell, as it returns to size 1 rather than to a place on the
    // board.
    if (Input::KeyPressed(Key{'d'}) && uCamController::Check())
        uCamController::Instance()->SetZoomIn(false, kZoomSeconds, 1, kZero);
}

// Actors without a model are passed over. Copies need no such test, since CharCopy gives each its
// model before listing it.
void uToolActor::UpdateActors() const {
    const Ref<uActorControl> actors[] = {_EditorControl, _TargetControl, _DiceControl};
    for (const auto& actor : actors) {
        if (ModelOf(actor)) actor->ActorUpdate(Time::Delta());
    }
    for (const auto& copy : mCharCopyList) copy->ActorUpdate(Time::Delta());
}
