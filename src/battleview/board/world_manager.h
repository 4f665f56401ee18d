// The board during a match: its stage, its actors, dice, effects and numbers, and its brightness. It decides no rule.
#pragma once

#include "battleview/actors/actor_types.h"
#include "battleview/board/effects/effect_parent.h"
#include "battleview/board/stage_scene.h"
#include "frame/singleton.h"
#include "platform/core/ordered_map.h"

class uActorControl;
class uActorStatus;
class uChampControl;
class uChampControlUI;
class uDiceControl;
class uEffectControl;
class uGimmickControl;
class uGoldControl;
class uHeadNumber;
class uMinionControl;
class uMinionControlUI;
class uModelControl;
class Material;
class uPendantControl;
class uPopNumber;
class uUITargetControl;
enum class E_HEAD_NUMBER : int32_t;
enum class E_PENDANT_ANI : int32_t;

class sMGRWorld : public ObjectSingleton<sMGRWorld>, public IEffectManager {
public:
    using ActorList = std::vector<Ref<uActorControl>>;
    using StatusList = std::vector<std::shared_ptr<uActorStatus>>;
    using MinionMap = OrderedMap<int, Ref<uMinionControl>>;
    /// As in the tables, where a row without a model has none.
    using AssetName = std::optional<std::string>;

    sMGRWorld();

    void Initialize();
    void Clear();
    void OnCreate() override { InitializePools(); }
    void OnUpdate() override;

    // The stage. Without one there are no cells, and the rest does nothing.

    Routine CoLoadStageAssetBundle(int aiPlayerUserID, std::string astrAssetBundle, std::string astrStageSceneName,
                                   std::vector<int> aCellTypeList, bool abIsCameraActive);
    /// Loads nothing: it takes the stage that is in the scene a frame later.
    Routine CoLoadStage_Editor(int aiPlayerUserID, std::string astrAssetBundle, std::string astrStageSceneName,
                               std::vector<int> aCellTypeList, bool abIsCameraActive);
    Routine CoUnloadStage();
    void SetStagecCameraActive(bool abIsActive);
    template <class T>
    void SetCameraPostProcess(bool abIsEnabled) {
        if (mStageScene) mStageScene->SetPostProcessSetting<T>(abIsEnabled);
    }

    std::string GetBGMName() const { return mStageScene ? mStageScene->GetBGMName() : ""; }
    Ref<uCell> GetCell(int aiCellID) const { return mStageScene ? mStageScene->GetCell(aiCellID) : nullptr; }
    Ref<uCell> GetCenterCell() const { return mStageScene ? mStageScene->GetCenterCell() : nullptr; }
    int GetCellCount() const { return mStageScene ? mStageScene->GetCellCount() : 0; }
    int GetCellDistCount(int aiCellID_A, int aiCellID_B) const;
    int GetChangeCellID(int aiCellID, E_ROTATION_DIR aeCurrDir, E_ROTATION_DIR aeChangeDir) const;
    Vector3 GetDiceCenter() const { return mStageScene ? mStageScene->GetDiceCenter() : kZero; }
    Ref<uSplineRoot> GetSplineRoot() const { return mStageScene ? mStageScene->GetSplineRoot() : nullptr; }
    void AllCellTouchSelect(bool abFlag);
    void SetCellTouchSelect(const TouchObjectList& aTouchObjectList);
    void SetShopControl(uShopControl::E_SHOP_ANI aShopAniType);

    /// Through the pointer.
    Ray GetGameCameraRay() const { return mStageScene ? mStageScene->GetGameCameraRay() : Ray(); }
    Vector3 WorldToScreenPos(Vector3 aPos) const { return mStageScene ? mStageScene->WorldToScreenPos(aPos) : kZero; }
    /// The world position of the spot in the interface that lies over a point of the board.
    Vector3 WorldToUIPos(Vector3 aPos) const;
    /// The top right corner of the board's interface, in the space of one of its objects.
    Vector3 UITopRightIn(const SceneObject& aSpace) const;

    // Actors (world_actors.cpp). A negative cell, or an id that is taken, creates nothing. An actor whose row or model
    // is missing is made without a model.

    void CreateChampion(const std::string& astrNickName, int aiUserID, int aiChampSkinTID, int aiCellID,
                        bool abIsPlayer);
    void CreateChampPet(const Ref<uChampControl>& aChampControl, const std::string& astrPetAssetBundle,
                        const AssetName& astrPetAssetName);
    Ref<uChampControlUI> CreateChampUI();

    Ref<uMinionControl> SummonMinion(int aiCardTID, int aiUserID, int aiCellID, int aiMinionUID);
    void SummonMinionPet(const Ref<uMinionControl>& aMinionControl, const std::string& astrPetAssetBundle,
                         const AssetName& astrPetAssetName);
    Ref<uMinionControlUI> CreateMinionUI();
    void ChangeMinion(int aiCardTID, int aiMinionUID);
    void UnsummonMinion(int aiCellID, int aiMinionUID);
    /// The impacts are -1 when the model has none.
    void PreLoadingMinion(const std::string& astrAssetBundle, const AssetName& astrAssetName,
                          const std::string& astrPetAssetBundle, const AssetName& astrPetAssetName, int& aiNormalImpact,
                          int& aiSummonImpact);

    void SummonGimmick(int aiCardTID, int aiUserID, int aiCellID, int aiGimmickUID);
    void UnsummonGimmick(int aiCellID, int aiGimmickUID);

    Ref<uChampControl> GetChampControl(int aiUserID) const { return mChampControlDic.Get(aiUserID); }
    Ref<uMinionControl> GetMinionControlByUID(int aiMinionUID) const { return mMinionControlDic.Get(aiMinionUID); }
    Ref<uGimmickControl> GetGimmickControlByUID(int aiGimmickUID) const { return mGimmickControlDic.Get(aiGimmickUID); }
    /// Pairs of uid and actor. A copy, so minions may come and go during the walk.
    MinionMap GetMinionEnumerator() const { return mMinionControlDic; }

    void AllMinionMotion(int aiUserID, E_ANI_TYPE aAniType);
    void AllMinionTouchSelect(bool abFlag);
    /// The battle stance of the champion whose turn it is, and of another on its cell.
    void RefreshBattleMotion(bool abTurnChamp, bool abTurnChampCell);
    void RefreshBattleRotate();
    void RefreshBattleRotate(int aiPlayerUserID);
    /// Null for the default look.
    std::shared_ptr<Material> GetMaterial(E_MATERIAL_TYPE aeMaterialType) const;

    // Dice and pendant. The callbacks also run when there is nothing to show.

    void CreateDice(int aiDiceSkinTID, bool abIsPlayer);
    void DiceRoll(int aiUserID, int aiDiceNumber, const Action& aCallback);
    void DiceReset();
    E_PENDANT_ANI GetPendantAniType() const;
    void PendantFlip(E_PENDANT_ANI aePendantAni, const Action& aCallback);

    // Numbers and gold

    void CreatePopNumber(const Ref<uActorControl>& aActorControl, int aiNumber, bool abIsPowerDamage);
    void CreateHeadNumber(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType, bool mbIsPlus,
                          int aiNumber);
    void CreateHeadNumber(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType1, bool mbIsPlus1,
                          int aiNumber1, E_HEAD_NUMBER aHeadNumberType2, bool mbIsPlus2, int aiNumber2);
    void AddPopNumber(const Ref<uPopNumber>& aPopNumber);
    void AddHeadNumber(const Ref<uHeadNumber>& aHeadNumber);
    void RemovePopNumber(const Ref<uPopNumber>& aPopNumber) { std::erase(mPopNumberList, aPopNumber); }
    void RemoveHeadNumber(const Ref<uHeadNumber>& aHeadNumber) { std::erase(mHeadNumberList, aHeadNumber); }
    void CreateGold(int aiCellID);
    void CreateGold(Vector3 aPos);

    // Effects (world_effects.cpp). `CreateEffect<T>` is the base's.

    void PreLoadingEffect(const std::string& astrEffectName) override;
    /// Sends a light from each of the user's minions of that tribe to the interface. Gives the seconds it takes.
    float RaceEffect(int aiUserID, int aiRace);
    void SetMoveTarget(int aiCellID);
    void DisableMoveTarget();
    /// Pulses the arrows on the cells ahead of that one.
    void SetDirArrow(int aiCellID, E_ROTATION_DIR aDirType);
    void DisableDirArrow();

    // Brightness (world_effects.cpp). What is listed is spared; null is no list. The statuses count only without
    // actors.

    void SetWorldBright_System(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                               const TouchObjectList* aTouchCellList, float afBright);
    void SetWorldBright_Impact(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                               const TouchObjectList* aTouchCellList, float afBright);
    void SetWorldBright_Impact(const ActorList* aActorControlList, float afStartBright, float afEndBright,
                               float afDuration);

private:
    void InitializePools();
    void DestroyStage();

    Ref<uModelControl> CreateModel(const std::string& astrAssetBundle, const AssetName& astrAssetName,
                                   const Ref<uActorControl>& aActor);
    Ref<uModelControl> TakeModel(const std::string& astrAssetBundle, const AssetName& astrAssetName);
    Ref<uModelControl> TakeCardModel(int aiCardTID, const Ref<uActorControl>& aActor);
    void RemoveMinion(uMinionControl& aMinion);

    Ref<uEffectParent> CreateAnyEffect(const std::string& astrEffectName) override;
    void SetEffectGuidePos(int aiCellID, E_ROTATION_DIR aDirType);
    Routine CoEffectGuide();
    void SetActorsBright(const ActorList* aActorControlList, const StatusList* aTouchActorList,
                         void (uActorControl::*aSetBright)(float), float afBright);
    Routine CoWorldBright_Impact(ActorList aActorControlList, float afStartBright, float afEndBright, float afDuration);

    Ref<Camera> _UICamera;
    /// Where pooled objects wait: those of the board, and those of the interface.
    Ref<SceneObject> _TransResourceLoad, _TransUIPool;
    Ref<SceneObject> _TransChampParent, _TransMinionParent, _TransEffectParent, _TransActorUIParent, _TransPopUIParent;
    /// Nearest first.
    std::vector<Ref<ParticleSystem>> _GuideParticleArray;
    Ref<uDiceControl> _DiceControl_Player, _DiceControl_Enemy;
    OptionalRef<uUITargetControl> _UITargetControl;
    OptionalRef<uPendantControl> _PendantControl;
    std::shared_ptr<Material> _MatHit, _MatHidePlayer, _MatHideEnemy, _MatDissolve, _MatDissolveY;

    Ref<uStageScene> mStageScene;
    std::string mstrStageSceneName;
    OrderedMap<int, Ref<uChampControl>> mChampControlDic;
    MinionMap mMinionControlDic;
    OrderedMap<int, Ref<uGimmickControl>> mGimmickControlDic;
    /// This frame's actors: an update may call back into code that summons or removes.
    ActorList mUpdateList;
    std::vector<Ref<uPopNumber>> mPopNumberList;
    std::vector<Ref<uHeadNumber>> mHeadNumberList;
    Ref<uEffectControl> mEffectMoveTarget;
    int miMoveTargetID = 0;
    RoutineHandle mCoGuideEffect;
    int miCreateEffectID = 0;

    uMGRObjPool<uActorControl> mMinionControlPool;
    uMGRObjPool<uModelControl> mModelControlPool;
    uMGRObjPool<uGimmickControl> mGimmickControlPool;
    uMGRObjPool<uMinionControlUI> mMinionControlUIPool;
    uMGRObjPool<uPopNumber> mPopNumberPool;
    uMGRObjPool<uHeadNumber> mHeadNumberPool;
    uMGRObjPool<uGoldControl> mGoldControlPool;
    uMGRObjPool<uEffectParent> mEffectPool;

    FIELDS(_UICamera, _TransResourceLoad, _TransUIPool, _TransChampParent, _TransMinionParent, _TransEffectParent,
           _TransActorUIParent, _TransPopUIParent, _GuideParticleArray, _DiceControl_Player, _DiceControl_Enemy,
           _UITargetControl, _PendantControl, _MatHit, _MatHidePlayer, _MatHideEnemy, _MatDissolve, _MatDissolveY);
};
