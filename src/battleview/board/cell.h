// One cell of the board: its links, its ground, its bush, and the places of those who stand on it.
#pragma once

#include "battleview/board/touch_object.h"
#include "frame/define.h"
#include "platform/core/ordered_map.h"

class ClipPlayer;
class Collider;
class Material;
class Renderer;
class uActorControl;
class uChampControl;
class uEffectControl;
class uGimmickControl;
class uMinionControl;

NAMED_ENUM(E_CELL_TYPE, eCT_NONE, eCT_NORMAL, eCT_BUSH, eCT_HOME, eCT_CENTER, eCT_BOSS);

/// Slot 0 is on the left and slot 1 on the right. Each holds a champion and a minion, normally of one player.
class uCell : public Component, public iTouchObject {
public:
    NESTED_ENUM(E_BUSH_ANI, eBA_STAND, eBA_MOVE);
    using Materials = std::vector<std::shared_ptr<Material>>;

    static constexpr int siActorControlLength = 2;

    void Initialize(int aiCellID, E_CELL_TYPE aeCellType);
    /// Also becomes the next cell's previous one.
    void Initialize(int aiCellID, const Ref<uCell>& aNextCell, E_CELL_TYPE aeCellType);
    void Initialize(int aiCellID, const Ref<uCell>& aNextCell, const Ref<uCell>& aPreviousCell, E_CELL_TYPE aeCellType);

    int CellID() const { return miCellID; }
    Ref<SceneObject> Trans() const { return Object(); }
    /// As authored: a bush does not change it.
    E_CELL_TYPE GetCellType() const { return _CellType; }
    bool HasBush() const { return _ObjBush && _ObjBush->IsActiveSelf(); }
    Ref<uCell> GetNextCell(E_ROTATION_DIR aDir) const;
    Ref<uCell> GetPreviousCell(E_ROTATION_DIR aDir) const;

    int GetObjectIndex() const override { return miCellID; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_CELL; }
    void SetTouchSelect(bool abFlag) override;

    // Those who stand on it. `aFromCell` may be empty.

    void PushActorControl(const Ref<uActorControl>& aActor, const Ref<uCell>& aFromCell, float afDuration,
                          bool abIsRotate, bool abIsChangeGround);
    void PushChampControl(const Ref<uChampControl>& aChamp, const Ref<uCell>& aFromCell, float afDuration,
                          bool abIsRotate);
    void PushMinionControl(const Ref<uMinionControl>& aMinion, const Ref<uCell>& aFromCell, float afDuration,
                           bool abIsChangeGround);
    void PopActorControl(const Ref<uActorControl>& aActor, bool abIsChangeGround);
    void PopChampControl(const Ref<uChampControl>& aChamp);
    void PopMinionControl(const Ref<uMinionControl>& aMinion, bool abIsChangeGround);
    void PushGimmickControl(const Ref<uGimmickControl>& aGimmick);
    void PopGimmickControl(const Ref<uGimmickControl>&) {}

    /// The slot, or -1.
    int GetChampArrayIndex(const Ref<uActorControl>& aActor) const;
    int GetMinionArrayIndex(const Ref<uActorControl>& aActor) const;
    /// Zero for an actor that is not here.
    Vector3 GetActorCellPos(const Ref<uActorControl>& aActor) const;
    Vector3 GetChampionPos(int aiIndex) const;
    Vector3 GetMinionPos(int aiIndex) const;
    /// Sends everyone to their places: the pushed actor in that time, the others with a side step.
    void RefreshActorPos(const Ref<uActorControl>& aPushedActor, float afDuration, bool abIsRotate);
    /// Opponents face each other; otherwise all face the front.
    void RefreshBattleRotate(int aiPlayerUserID);

    // Its look

    void SetRenderMaterial(const std::vector<Ref<Renderer>>& aRendererArray, const Materials& aMaterialArray);
    void SetCellMaterial(int aiIndex);
    /// Colours the ground for that user, or for nobody with -1.
    void SetGround(int aiUserID);
    void SetBright(float afBright);
    static void SetMaterialValue(std::span<const std::shared_ptr<Material>> aMaterialArray, std::string_view astrName,
                                 float afValue);
    void SetSelEffect(bool abFlag);
    void PlayBushAni(E_BUSH_ANI aeBushAni);

    void AddEffectControl(const Ref<uEffectControl>& aEffectControl);
    void RemoveEffectControl(int aiEffectID) { mEffectControlDic.Remove(aiEffectID); }
    void ClearEffectControl();

    void OnStart() override;

private:
    int EnteredSlot(const uCell& aFromCell) const;
    int ChooseMinionSlot(int aiUserID, const Ref<uCell>& aFromCell);
    void SortMinionsBehind(int aiChampSlot, int aiUserID);
    Vector3 SlotPos(int aiIndex, float afDepth) const;
    Routine CoAniEndCheck(float afLength);

    /// The first is the ground.
    std::vector<Ref<Renderer>> _RendererArray;
    /// The ground: neutral, the player's and the opponent's.
    Materials _MaterialArray, _MaterialBushArray;
    OptionalRef<SceneObject> _ObjBush;
    OptionalRef<ClipPlayer> _AniBush;
    /// By `E_BUSH_ANI`.
    std::vector<std::string> _strAniNameArray;
    Ref<SceneObject> mCellSel;
    E_CELL_TYPE _CellType = E_CELL_TYPE::eCT_NONE;

    Ref<Collider> mCollider;
    int miCellID = 0;
    std::vector<Ref<Renderer>> mRenderLinkArray;
    Materials mMatInstArray;
    float mfBrightness = 1;
    Ref<uCell> mNextCell, mPreviousCell;
    RoutineHandle mCoAniEndCheck;
    std::array<Ref<uActorControl>, siActorControlLength> mChampControlArray, mMinionControlArray;
    OrderedMap<int, Ref<uEffectControl>> mEffectControlDic;

    FIELDS(_RendererArray, _MaterialArray, _MaterialBushArray, _ObjBush, _AniBush, _strAniNameArray, _CellType);
};
