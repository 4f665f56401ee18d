// The root of a battle's sub-scene. It loads what the match needs, sets both sides up and starts the match.
#pragma once

#include "account/in_game_scene_value.h"
#include "frame/scene/sub_scene.h"

class uImpactEvent;

class uWorldScene : public uSubScene {
public:
    void SetCameraActive(bool abActive) override;
    Routine CoLoading() override;
    /// False after `CoLoading` when the stage or a champion is missing.
    bool IsLoaded() const { return mbIsLoaded; }
    void Initialize() override;
    void OpenAction() override;
    void CloseAction() override;
    void Clear() override;
    Routine CoUnLoad() override;

private:
    using uPlayerInfo = uInGameSceneValue::uPlayerInfo;

    // Bundles and preloading (world_loading.cpp)
    /// A bundle that this scene opens, it also closes.
    Routine CoLoadRecorded(std::string astrBundleName);
    void AddLoadAssetBundleName(const std::string& astrName) { mLoadAssetBundleNameList.push_back(astrName); }
    Routine CoAssetBundleLoading();
    Routine CoAssetBundleLoading_All();
    Routine CoAssetBundleLoading_System();
    /// Adds the cards that the deck's skills can bring into play to that deck.
    Routine CoAssetBundleLoading_Model(bool abIsPlayer);
    Routine CoAssetBundleLoading_EffectSound();
    static void PreLoading(const uInGameSceneValue& aValue);
    static void PreLoading_System();
    static void PreLoading_Deck(int aiChampSkinTID, const std::vector<int>& aDeckList);
    static void PreLoading_ImpactXml(int aiImpactID, int aiSkinEffectType);
    static void PreLoading_ImpactXmlEvent(const std::vector<uImpactEvent>& aEventList);

    static bool GameLoading_Start(const uInGameSceneValue& aValue);
    static bool GameLoading_Reconnection(const uInGameSceneValue& aValue);
    static void Initialize_ReConnect(const uInGameSceneValue& aValue);

    std::vector<std::string> mLoadAssetBundleNameList;
    bool mbIsLoaded = false;
};
