#include "devtools/stage/actor_preview.h"

#include "battleview/actors/model_control.h"
#include "battleview/board/dice_control.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants_shop.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/random.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uActorPreview);

Routine uActorPreview::CoInit() {
    for (const uSkinTemplate& skin : StaticTable::Instance()->CheckCreated<uSkinTemplate>()) {
        if (skin.mi_type != E_SKIN_TYPE::e_DICE) continue;
        index = skin.mi_tid;
        co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(skin.mstrAssetBundle);
    }
    // The tool opens on a roll of the last skin, rather than on an empty board.
    CreateDice();
    PlayAction();
}

void uActorPreview::CreateDice(int aiDiceSkinTID) {
    const auto* skin = FindRow<uSkinTemplate>(aiDiceSkinTID);
    if (!skin || !DiceControl) return;
    const auto object = AssetBundleManager::InstantiateToAssetBundle<Ref<SceneObject>>(
        skin->mstrAssetBundle, skin->mstrAssetName.value_or(""), true);
    if (!object) return;
    const auto model = object->GetComponent<uModelControl>();
    if (!model) return DiscardLacking(*object, "uModelControl");

    if (const auto old = DiceControl->GetModelControl()) old->Object()->Destroy();
    object->SetLayerWithChildren(Layers::Index("DynamicVisual"));
    model->Initiailize(DiceControl->Object(), DiceControl);
    model->PreLoading_ActionXml();
    DiceControl->Initialize(object->LocalPosition(), model);
}

void uActorPreview::PlayAction() {
    constexpr int kFaces = 6;
    if (DiceControl) DiceControl->PlayAction(true, Random::Range(1, kFaces + 1), nullptr);
}

void uActorPreview::OnClick_Dice(int aiDiceSkinTID) {
    index = aiDiceSkinTID;
    CreateDice();
    PlayAction();
}
