// The board's champions, minions, pets, gimmicks and dice.
#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/champ_control_ui.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/dice_control.h"
#include "battleview/board/gimmick_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "net/cdn/asset_bundle_manager.h"

namespace {

constexpr const char* kPetTemplate = "prefab/prPetControl";

// An asset counts as named when the bundle is filled in and the name is both present and not
// empty. The summoning code uses this to tell whether a skin or card comes with a pet.
bool IsNamed(const std::string& bundle, const sMGRWorld::AssetName& asset) {
    return !bundle.empty() && asset && !asset->empty();
}

// A missing row is logged here and returned as null, so callers just carry on without a model.
template <class Row>
const Row* RowOrLog(int tid) {
    const Row* row = FindRow<Row>(tid);
    if (!row) Debug::LogError(Format("sMGRWorld // no {0} : {1}", TypeName<Row>(), tid));
    return row;
}

// A negative cell is refused silently, a taken id with a warning. Callers later write to the map
// with operator[], which would replace the earlier actor and lose track of it if a duplicate got
// through.
template <class Map>
bool CanCreate(const Map& map, int id, int cellID, std::string_view what) {
    if (cellID < 0) return false;
    if (map.Contains(id)) Debug::LogWarning(Format("sMGRWorld // {0} {1} is already on the board", what, id));
    return !map.Contains(id);
}

void AttachPet(const Ref<uPetControl>& pet, const Ref<uModelControl>& model, const Ref<uActorControl>& owner,
               const Ref<SceneObject>& parent) {
    // A pet without a model is of no use, so the object made for it is destroyed and the owner
    // never hears of it.
    if (!model) return pet->Object()->Destroy();
    pet->Initialize(owner->UserID(), model);
    pet->SetParent(parent);
    pet->InitAttachDummy(owner, E_DUMMY_TYPE::eDT_NONE);
    // RemoveMinion finds the pet through its owner, so a pet that is not handed over here would
    // not be cleaned up with its minion.
    owner->SetPetControl(pet);
}

}  // namespace

// Instantiates a new model from the bundle, where TakeModel draws on the pool. Champions, their
// pets and the dice use this one. Null means that the object could not be made or had no
// uModelControl.
Ref<uModelControl> sMGRWorld::CreateModel(const std::string& astrAssetBundle, const AssetName& astrAssetName,
                                          const Ref<uActorControl>& aActor) {
    const auto object = AssetBundleManager::InstantiateToAssetBundle<Ref<SceneObject>>(
        astrAssetBundle, astrAssetName.value_or(""), true);
    if (!object) return {};
    const auto model = object->GetComponent<uModelControl>();
    if (!model) {
        DiscardLacking(*object, "uModelControl");
        return {};
    }
    model->Initiailize(aActor->Object(), aActor);
    model->PreLoading_ActionXml();
    return model;
}

// The model comes from the pool without being bound to an actor. Callers that show it must call
// Initiailize on it, while PreLoadingMinion gets by without an actor.
Ref<uModelControl> sMGRWorld::TakeModel(const std::string& astrAssetBundle, const AssetName& astrAssetName) {
    return mModelControlPool.GetObjectAtDic_AssetBundle(astrAssetBundle, astrAssetName.value_or(""));
}

Ref<uModelControl> sMGRWorld::TakeCardModel(int aiCardTID, const Ref<uActorControl>& aActor) {
    const auto* card = RowOrLog<uCardTemplate>(aiCardTID);
    const auto model = card ? TakeModel(card->mstrAssetBundle, card->mstrAssetName) : nullptr;
    // Binding happens at every take, because a pooled model may have served another actor before.
    if (model) model->Initiailize(aActor->Object(), aActor);
    return model;
}

void sMGRWorld::CreateChampion(const std::string& astrNickName, int aiUserID, int aiChampSkinTID, int aiCellID,
                               bool abIsPlayer) {
    if (!CanCreate(mChampControlDic, aiUserID, aiCellID, "champion")) return;
    // The champion is built under the loading parent and moved to its place on the board only
    // after Initiailize.
    const auto champ = InstantiateUnder<uChampControl>("prefab/prChampControl", _TransResourceLoad);
    if (!champ) return;
    const auto* skin = RowOrLog<uSkinTemplate>(aiChampSkinTID);
    // A missing skin row or model does not stop the creation: the champion is still set up and
    // registered, with a null model.
    const auto model = skin ? CreateModel(skin->mstrAssetBundle, skin->mstrAssetName, champ) : nullptr;

    const auto headUI = CreateChampUI();
    if (headUI) headUI->SetName(astrNickName, abIsPlayer);
    const auto gameUI = sMGRGame::Instance()->UI();
    if (const auto panel = gameUI ? gameUI->GetChampUI(aiUserID) : nullptr) panel->SetName(astrNickName);

    champ->Initiailize(aiUserID, model, headUI, abIsPlayer);
    champ->Object()->SetParent(_TransChampParent);
    mChampControlDic[aiUserID] = champ;
    champ->CellPopPush(aiCellID, 0, false);
    // The pet comes last because AttachPet reads the owner's user id, which the champion is given
    // in Initiailize above.
    if (skin && IsNamed(skin->mstrPetAssetBundle, skin->mstrPetAssetName))
        CreateChampPet(champ, skin->mstrPetAssetBundle, skin->mstrPetAssetName);
}

void sMGRWorld::CreateChampPet(const Ref<uChampControl>& aChampControl, const std::string& astrPetAssetBundle,
                               const AssetName& astrPetAssetName) {
    // The pet object has to exist before its model, since CreateModel binds the model to the actor
    // it is given. If the template fails, no model is loaded at all.
    if (const auto pet = InstantiateUnder<uPetControl>(kPetTemplate, _TransResourceLoad))
        AttachPet(pet, CreateModel(astrPetAssetBundle, astrPetAssetName, pet), aChampControl, _TransChampParent);
}

Ref<uChampControlUI> sMGRWorld::CreateChampUI() {
    return InstantiateUnder<uChampControlUI>("prefabUI/control/prChampControlUI_0614", _TransActorUIParent);
}

Ref<uMinionControl> sMGRWorld::SummonMinion(int aiCardTID, int aiUserID, int aiCellID, int aiMinionUID) {
    if (!CanCreate(mMinionControlDic, aiMinionUID, aiCellID, "minion")) return {};
    const auto minion = mMinionControlPool.GetObjectAtList("prefab/prMinionControl").As<uMinionControl>();
    if (!minion) return {};
    minion->SetParent(_TransResourceLoad);
    // The model and the UI are both fetched as arguments. C++ does not fix which of the two runs
    // first, so neither may depend on the other.
    minion->Initialize(aiUserID, aiCellID, aiMinionUID, TakeCardModel(aiCardTID, minion), CreateMinionUI());
    minion->Object()->SetParent(_TransMinionParent);
    mMinionControlDic[aiMinionUID] = minion;
    // An id that names no cell leaves the minion registered but in no cell's keeping.
    if (const auto cell = GetCell(aiCellID)) cell->PushMinionControl(minion, nullptr, 0, true);

    // The plain lookup is enough here, because TakeCardModel has already logged a missing row for
    // the same card.
    const auto* card = FindRow<uCardTemplate>(aiCardTID);
    if (card && IsNamed(card->mstrPetAssetBundle, card->mstrPetAssetName))
        SummonMinionPet(minion, card->mstrPetAssetBundle, card->mstrPetAssetName);
    return minion;
}

void sMGRWorld::SummonMinionPet(const Ref<uMinionControl>& aMinionControl, const std::string& astrPetAssetBundle,
                                const AssetName& astrPetAssetName) {
    // The pet object is instantiated anew while its model comes from the pool. RemoveMinion relies
    // on this split when it returns the model and destroys the object.
    const auto pet = InstantiateUnder<uPetControl>(kPetTemplate, _TransResourceLoad);
    if (!pet) return;
    const auto model = TakeModel(astrPetAssetBundle, astrPetAssetName);
    if (model) model->Initiailize(pet->Object(), pet);
    // A null model is passed on deliberately, as AttachPet then destroys the pet object.
    AttachPet(pet, model, aMinionControl, _TransMinionParent);
}

void sMGRWorld::ChangeMinion(int aiCardTID, int aiMinionUID) {
    const auto minion = GetMinionControlByUID(aiMinionUID);
    if (!minion) return Debug::LogWarning(Format("sMGRWorld::ChangeMinion // unknown uid : {0}", aiMinionUID));
    const auto model = TakeCardModel(aiCardTID, minion);
    // The new model is fetched before the old one is touched, so a bad card leaves the minion
    // looking as it did.
    if (!model) return;
    minion->ChangeModel(model);
    // The pet itself is kept and attached again, after the swap, so that this happens with the new
    // model in place.
    if (const auto pet = minion->GetPetControl()) pet->InitAttachDummy(minion, E_DUMMY_TYPE::eDT_NONE);
}

void sMGRWorld::UnsummonMinion(int aiCellID, int aiMinionUID) {
    const auto minion = GetMinionControlByUID(aiMinionUID);
    if (aiCellID < 0 || !minion) return;
    // If the caller says cell 5 and the minion itself says 3, it is popped from both. If the two
    // agree, the second pop is skipped.
    if (const auto cell = GetCell(aiCellID)) cell->PopMinionControl(minion, true);
    // The rules may know of a move that has not been shown. No cell may keep an actor that is used again.
    if (const auto cell = minion->CellID() != aiCellID ? GetCell(minion->CellID()) : nullptr)
        cell->PopMinionControl(minion, true);
    mMinionControlDic.Remove(aiMinionUID);
    RemoveMinion(*minion);
}

// Leaves mMinionControlDic alone, so Clear can call this while looping over that map. The caller
// has to drop the entry itself.
void sMGRWorld::RemoveMinion(uMinionControl& aMinion) {
    if (const auto pet = aMinion.GetPetControl()) {
        pet->ClearAllEffectControl();
        // The model goes back to the pool before the pet object is destroyed, since a model still
        // sitting under that object would be destroyed with it.
        if (const auto model = pet->GetModelControl()) model->ReturnObjectPool();
        pet->Object()->Destroy();
        // Minions are pooled, so the link is cut to keep a later summon from starting out with a
        // pet that is gone.
        aMinion.SetPetControl(nullptr);
    }
    aMinion.Remove();
}

// Takes each model once, has it load its action data and returns it, so that a later summon finds
// it prepared in the pool. The two impact values are reported for the minion's model, not for the
// pet's.
void sMGRWorld::PreLoadingMinion(const std::string& astrAssetBundle, const AssetName& astrAssetName,
                                 const std::string& astrPetAssetBundle, const AssetName& astrPetAssetName,
                                 int& aiNormalImpact, int& aiSummonImpact) {
    const auto preload = [this](const std::string& bundle, const AssetName& asset) {
        const auto model = TakeModel(bundle, asset);
        if (!model) return model;
        model->PreLoading_ActionXml();
        model->ReturnObjectPool();
        return model;
    };
    const auto model = preload(astrAssetBundle, astrAssetName);
    // The model is already back in the pool here, but it can still be read through the reference.
    // A value of -1 tells the caller that there was no model.
    aiNormalImpact = model ? model->GetNormalImpact() : -1;
    aiSummonImpact = model ? model->GetSummonImpact() : -1;
    if (IsNamed(astrPetAssetBundle, astrPetAssetName)) preload(astrPetAssetBundle, astrPetAssetName);
}

void sMGRWorld::SummonGimmick(int, int aiUserID, int aiCellID, int aiGimmickUID) {
    if (!CanCreate(mGimmickControlDic, aiGimmickUID, aiCellID, "gimmick")) return;
    const auto gimmick = mGimmickControlPool.GetObjectAtList("prefab/prGimmickControl");
    if (!gimmick) return;
    gimmick->SetParent(_TransMinionParent);
    const bool isPlayer = sMGRGame::Instance()->CheckPlayer(aiUserID);
    gimmick->Initialize(aiUserID, aiCellID, aiGimmickUID,
                        ResourceOf(isPlayer ? "effect_gimmmick_player" : "effect_gimmmick_enemy"));
    mGimmickControlDic[aiGimmickUID] = gimmick;
}

// The cell and the map let go of the gimmick before it is removed, so neither still points to it
// afterwards.
void sMGRWorld::UnsummonGimmick(int aiCellID, int aiGimmickUID) {
    const auto gimmick = GetGimmickControlByUID(aiGimmickUID);
    if (aiCellID < 0 || !gimmick) return;
    if (const auto cell = GetCell(aiCellID)) cell->PopGimmickControl(gimmick);
    mGimmickControlDic.Remove(aiGimmickUID);
    gimmick->Remove();
}

void sMGRWorld::CreateDice(int aiDiceSkinTID, bool abIsPlayer) {
    const Ref<uDiceControl> dice = abIsPlayer ? _DiceControl_Player : _DiceControl_Enemy;
    const auto* skin = RowOrLog<uSkinTemplate>(aiDiceSkinTID);
    // The dice controls are already part of the board, so only the skin's model is created. A
    // missing row still initializes the dice, with a null model.
    dice->Initialize(GetDiceCenter(), skin ? CreateModel(skin->mstrAssetBundle, skin->mstrAssetName, dice) : nullptr);
}

void sMGRWorld::AllMinionMotion(int aiUserID, E_ANI_TYPE aAniType) {
    for (const auto& [uid, minion] : GetMinionEnumerator()) {
        // Minions waiting to die are left out, so a shared motion does not replace what they are
        // playing.
        if (minion->UserID() == aiUserID && !minion->IsDeathPending()) minion->PlayAnimation(aAniType, 1);
    }
}

void sMGRWorld::AllMinionTouchSelect(bool abFlag) {
    for (const auto& [uid, minion] : mMinionControlDic) minion->SetTouchSelect(abFlag);
}

void sMGRWorld::RefreshBattleMotion(bool abTurnChamp, bool abTurnChampCell) {
    const auto turnChamp = GetChampControl(sMGRGame::Instance()->TurnUserID());
    if (!turnChamp) return;
    for (const auto& [userID, champ] : mChampControlDic) {
        const bool sharesCell = champ->CellID() == turnChamp->CellID();
        // The turn champion follows the first flag alone. The others need the second flag and the
        // same cell: with false and true, a champion sharing the cell is on while the turn
        // champion is off.
        champ->SetBattleMotion(champ == turnChamp ? abTurnChamp : abTurnChampCell && sharesCell);
    }
}

void sMGRWorld::RefreshBattleRotate() {
    RefreshBattleRotate(sMGRGame::Instance()->PlayerUserID());
}

void sMGRWorld::RefreshBattleRotate(int aiPlayerUserID) {
    // Goes through cell ids from 0 up to the count, leaving each cell to turn what stands on it.
    for (int id = 0; id < GetCellCount(); ++id) GetCell(id)->RefreshBattleRotate(aiPlayerUserID);
}
