/*
 * Fills the choosers of the tool stage from the static tables and the script folder, and turns
 * each choice into a change on the stage. The lists are built once in OnStart, and a chooser's
 * index is used directly on the list behind it, so list and options must keep the same order. Play
 * reads the chosen script and hands it to sMGREventEditor, which OnUpdate asks for the state to
 * show. Stop ends the script and then puts actors, light and camera back.
 */
#include "devtools/stage/stage_window.h"

#include "battleview/actors/champ_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/dice_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/impact/impact_execute.h"
#include "data/static_table.h"
#include "devtools/stage/event_editor.h"
#include "devtools/stage/tool_actor.h"
#include "devtools/stage/tool_card.h"
#include "devtools/tool_chooser.h"
#include "frame/constants_shop.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/random.h"
#include "platform/core/xml.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(uToolStageWindow);

namespace {

/// By `E_IMPACT_CLASS`.
constexpr std::string_view kPartNames[] = {"", "Loop", "Ready", "End"};
constexpr float kRestoreSeconds = 0.3f;

// Gives one name per item in the same order. `name` may be a pointer to a member or a lambda, as
// std::invoke takes both.
std::vector<std::string> NamesOf(const auto& items, auto name) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(std::invoke(name, item));
    return names;
}

}  // namespace

// Nothing is instantiated while the lists are built: a model is two strings until it is chosen.
Template uToolStageWindow::Model::Load() const {
    return AssetBundleManager::InstantiateToAssetBundle<Template>(bundle, name);
}

void uToolStageWindow::OnStart() {
    ListModels();
    ListCards();
    ListScripts();
}

void uToolStageWindow::ListModels() {
    // Names are unique within a list, as the name is all that a chooser shows. The first entry
    // wins: after bundle "a" with "x", bundle "b" with "x" is dropped.
    const auto add = [](ModelList& list, const std::string& bundle, const std::optional<std::string>& name) {
        if (!bundle.empty() && name && std::ranges::count(list, *name, &Model::name) == 0)
            list.push_back({bundle, *name});
    };
    for (const uSkinTemplate& skin : StaticTable::Instance()->CheckCreated<uSkinTemplate>()) {
        // Dice have a list of their own; a skin of any other type counts as an actor.
        add(skin.mi_type == E_SKIN_TYPE::e_DICE ? mDice : mActors, skin.mstrAssetBundle, skin.mstrAssetName);
        add(mPets, skin.mstrPetAssetBundle, skin.mstrPetAssetName);
    }
    // The cards follow the skins, so where both name the same model, the skin's bundle is kept.
    for (const uCardTemplate& card : StaticTable::Instance()->CheckCreated<uCardTemplate>()) {
        add(mActors, card.mstrAssetBundle, card.mstrAssetName);
        add(mPets, card.mstrPetAssetBundle, card.mstrPetAssetName);
    }
    _Editor->SetOptions(NamesOf(mActors, &Model::name));
    _Target->SetOptions(NamesOf(mActors, &Model::name));
    _Pet->SetOptions(NamesOf(mPets, &Model::name));
    _Dice->SetOptions(NamesOf(mDice, &Model::name));
}

void uToolStageWindow::ListCards() {
    // Entry 0 is null and shown as "none", so the first card of the table stands at 1. The
    // pointers lead into the static table, whose rows must stay in place while the window uses
    // them.
    mCards = {nullptr};
    for (const uCardTemplate& card : StaticTable::Instance()->CheckCreated<uCardTemplate>()) mCards.push_back(&card);
    _Card->SetOptions(NamesOf(mCards, [](const uCardTemplate* card) { return card ? card->mstrTID : "none"; }));
}

void uToolStageWindow::ListScripts() {
    mScripts = Resources::List("Data_Client/Impact");
    // Sorted before the names are taken, as sorting later would part the chooser's indices from
    // the scripts.
    std::ranges::sort(mScripts, {}, &Asset::Name);
    _Script->SetOptions(NamesOf(mScripts, &Asset::Name));
}

void uToolStageWindow::OnUpdate() {
    const auto editor = sMGREventEditor::Instance();
    const auto player = editor->ImpactExecute();
    // The class serves as the index, so a new E_IMPACT_CLASS value needs a name at its number.
    // Class 1 at 1.25 seconds and half speed reads "Loop 1.25 s, x0.5".
    const std::string state =
        player ? Format("{0} {1:0.00} s", kPartNames[ToInt(player->mImpactClassType)], editor->EventUpdateTime())
               : "Stopped";
    _LabelStatus->SetText(Format("{0}, x{1:0.###}", state, Time::Scale()));
}

void uToolStageWindow::OnChange_Editor(int aiIndex) {
    StartRoutine(_ToolActor->CoLoadEditModel(mActors[aiIndex].Load()));
}

void uToolStageWindow::OnChange_Target(int aiIndex) {
    StartRoutine(_ToolActor->CoLoadTargetModel(mActors[aiIndex].Load()));
}

void uToolStageWindow::OnChange_Pet(int aiIndex) {
    StartRoutine(_ToolActor->CoLoadPetModel(mPets[aiIndex].Load()));
}

void uToolStageWindow::OnChange_Dice(int aiIndex) {
    StartRoutine(_ToolActor->CoLoadDiceModel(mDice[aiIndex].Load()));
}

void uToolStageWindow::OnChange_Card(int aiIndex) {
    mCards[aiIndex] ? _ToolCard->SetEditorCard(*mCards[aiIndex], 1) : _ToolCard->Card()->SetActive(false);
}

void uToolStageWindow::OnChange_EditorCell(int aiCellID) {
    // Stored first, since RefreshActorPos takes no arguments and must find the new cell in place.
    _ToolActor->miEditorCellIndex = aiCellID;
    _ToolActor->RefreshActorPos();
}

void uToolStageWindow::OnChange_TargetCell(int aiCellID) {
    _ToolActor->miTargetCellIndex = aiCellID;
    _ToolActor->RefreshActorPos();
}

void uToolStageWindow::OnChange_SkillCell(int aiCellID) {
    // No refresh here, as the events read this index when they run. A change therefore reaches a
    // script that is already playing.
    _ToolActor->miSkillCellIndex = aiCellID;
}

void uToolStageWindow::OnChange_Loops(int aiIndex) {
    // The chooser counts from 0, so its first entry means one loop.
    _ToolActor->miImpactLoopCount = aiIndex + 1;
}

void uToolStageWindow::OnClick_Play() {
    // StartImpactEvent would stop the old script by itself, but not undo its materials,
    // attachments and brightness.
    if (sMGREventEditor::Instance()->ImpactExecute()) OnClick_Stop();
    // Read anew each time, so that a change to the file shows.
    const Asset& file = mScripts.at(miScript);
    // The script is built before StartImpactEvent is entered, so an XmlError is logged and nothing
    // new starts. The earlier preview is already stopped by then.
    try {
        sMGREventEditor::Instance()->StartImpactEvent(std::make_shared<uImpactEventXml>(file.Bytes(), file.Path()),
                                                      _ToolActor->EditorControl(), _ToolActor->miImpactLoopCount,
                                                      _Ready->Value(), _Loop->Value(), _End->Value(),
                                                      {this, [this] { _ToolActor->RefreshActorPos(); }});
    } catch (const XmlError& error) {
        Debug::LogError(error.what());
    }
}

void uToolStageWindow::OnClick_Stop() {
    // The script ends first, so that none of its events can follow the resets below.
    sMGREventEditor::Instance()->StopImpactEvent();
    sMGREventEditor::Instance()->StopEffectLoop();
    // SetMoveAttach without a destination takes an actor back to its place, just as a script does
    // with eIO_NONE.
    for (const auto& actor : {_ToolActor->EditorControl(), _ToolActor->TargetControl()}) {
        actor->PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
        actor->ClearMaterial();
        actor->SetMoveAttach(nullptr, kRestoreSeconds, 0);
    }
    _ToolActor->RefreshActorPos();
    // Over a time, so as to outlast a fade that the script has begun.
    _ToolActor->SetActorBright(_ToolActor->TargetControl(), 1, 1, kRestoreSeconds);
    sMGRWorld::Instance()->SetWorldBright_Impact(nullptr, 1, 1, kRestoreSeconds);
    if (uCamController::Check()) uCamController::Instance()->SetZoomOut(false, kRestoreSeconds, 1);
}

void uToolStageWindow::OnClick_Roll() {
    constexpr int kFaces = 6;
    _ToolActor->SetSelectModelRes(uToolActor::E_SELECT_MODEL::eSM_DICE);
    // The upper bound is left out, so 1 to 7 gives the faces 1 to 6.
    _ToolActor->DiceControl()->PlayAction(true, Random::Range(1, kFaces + 1), nullptr);
}
