// The strip of the last things that happened, and the detail that shows while one of them is held.
#pragma once

#include "battleview/log/battle_log.h"
#include "battleview/log/battle_log_card_info.h"
#include "battleview/log/battle_log_slot.h"

class uImpactData;
class uImpactDataClass;
class iImpactData_Actor;
struct uEvent_Battle;
struct uEvent_Impact;
struct uEvent_SummonMinion;

class uBattleLogUI : public Component {
public:
    using LogPtr = std::shared_ptr<uBattleLog>;
    using TargetPtr = std::shared_ptr<uTargetLog>;

    static constexpr float sfBattleLogBarWidth = 300, sfBattleLogBarWidth_Notch = 324;
    static constexpr float sfBattleSlotSize = -130, sfOtherSlotSize = -130;
    static constexpr float sfCardInfoDist = 443.7f;

    void Init();
    /// Empties the pools of slots and cards.
    void Clear();

    // Building entries (battle_log_entries.cpp), before the event changes the model. Null when the match does not know
    // who acted.

    LogPtr CreateBattleLog(const uEvent_Impact& aEvent);
    LogPtr CreateBattleLog(const uEvent_SummonMinion& aEvent);
    LogPtr CreateBattleLog(const uEvent_Battle& aEvent);
    /// The lines of one hit group.
    void AddTargetLog(TargetLogList& aList, const uImpactData& aImpactData, bool abIsPlayer);

    // The strip

    /// Puts the entry on top, and pushes the oldest out of a full strip.
    void AddBattleLog(LogPtr aBattleLog);
    void RemoveBattleLogSlot(Ref<uBattleLogSlot> aSlot);
    void ShowBattleLogBar(bool abIsShow, float afPosition, float afMoveTime);
    void SetBattleLogBarWidth(float afWidth);
    void SetBattleLogBarPosX(float afLocalPosX);

    // The detail

    void ShowBattleLogDetail(Ref<uBattleLogSlot> aSlot);
    /// Only if it is that slot's.
    void CloseBattleLogDetail(Ref<uBattleLogSlot> aSlot);

    LogPtr GetBattleLogClass() { return mBattleLogPool.GetClassAtList(); }
    TargetPtr GetTargetLogClass() { return mTargetLogPool.GetClassAtList(); }

private:
    LogPtr CreateLog(E_LOG_TYPE aeType, int aiTableID, int aiUserID);
    LogPtr CreateCardLog(E_LOG_TYPE aeType, const uCardStatus* aCardStatus, int aiUserID);
    LogPtr CreateTriggerLog(int aiMinionUID);
    void AddTargetLogs(uBattleLog& aBattleLog, const uImpactDataClass* aImpact);
    // These give null when there is no line to add.
    TargetPtr CreateTargetLog_Hit(TargetLogList& aList, const iImpactData_Actor& aHit);
    TargetPtr CreateTargetLog_Actor(const uActorStatus& aStatus, E_LOG_STICKER aeSticker, int aiValue);
    TargetPtr CreateTargetLog_Card(int aiUserID, int aiCID, bool abIsPlayer);
    /// A minion that dies.
    TargetPtr CreateTargetLog_Target(int aiMinionUID);
    TargetPtr CreateChampLine(int aiUserID);
    TargetPtr CreateMinionLine(int aiMinionUID);
    /// Adds the damage to that actor's damage line, if it has one.
    static bool CheckSameTargetLog_Dmg(TargetLogList& aList, const uActorStatus& aStatus, int aiValue);

    Ref<uBattleLogSlot> GetLogSlot_Battle() { return mLogBattleSlotPool.GetObjectAtList(_pBattleLogSlot_Battle); }
    Ref<uBattleLogSlot> GetLogSlot_Minion() { return mLogMinionSlotPool.GetObjectAtList(_pBattleLogSlot_Minion); }
    Ref<uBattleLogSlot> GetLogSlot_Skill() { return mLogSkillSlotPool.GetObjectAtList(_pBattleLogSlot_Skill); }
    Ref<uBattleLogCardInfo> GetLogCardInfo() { return mLogCardInfoPool.GetObjectAtList(_pBattleLogCardInfo); }
    Ref<uBattleLogSlot> GetLogSlot(E_LOG_TYPE aeType);
    Routine CoMoveBattleLogBar(float afPosition, float afWidth, float afMoveTime);

    void SetCardInfoLeft(const uBattleLog& aBattleLog);
    void SetCardInfoRight(const TargetLogList& aList);
    std::vector<Ref<SceneObject>> RowsFor(size_t aCardCount) const;
    void AddBattleLogCardInfo(const uTargetLog& aTargetLog, const Ref<SceneObject>& aParent, float afLocalPosX);
    void SetStickerAlpha(float afAlpha);
    Routine CoStickerAlpha();

    Ref<SceneObject> _TransLeft, _TransBar, _PoolBattleLogSlot, _PoolBattleCardInfo;
    Ref<Sprite> _SpriteLogBar;
    Ref<SceneObject> _ObjBattleLog, _TransCardLeft, _TransCardRight, _TransCardRightOne;
    std::vector<Ref<SceneObject>> _TransCardRightTwoArray, _TransCardRightThreeArray;
    Ref<Sprite> _SpriteArrow, _SpriteBattle;
    Ref<SceneObject> _pBattleLogSlot_Battle, _pBattleLogSlot_Minion, _pBattleLogSlot_Skill;
    std::string _pBattleLogCardInfo;

    static constexpr Vector3 mBattleLogSlotCreatePos{0, 650, 0};

    float mfBattleLogBarCurrPos = 0, mfBattleLogBarCurrWidth = 0, mfBattleLogBarCloseWidth = 0;
    /// Oldest first.
    std::vector<Ref<uBattleLogSlot>> mBattleLogSlotList;
    std::vector<Ref<uBattleLogCardInfo>> mBattleLogCardInfoList;
    Ref<uBattleLogSlot> mShowBattleLogSlot;
    RoutineHandle mCoStickerAlpha, mCoMoveBar;

    uMGRClassPool<uBattleLog> mBattleLogPool;
    uMGRClassPool<uTargetLog> mTargetLogPool;
    uMGRObjPool<uBattleLogSlot> mLogBattleSlotPool, mLogMinionSlotPool, mLogSkillSlotPool;
    uMGRObjPool<uBattleLogCardInfo> mLogCardInfoPool;

    FIELDS(_TransLeft, _SpriteLogBar, _PoolBattleLogSlot, _PoolBattleCardInfo, _TransBar, _TransCardLeft,
           _TransCardRight, _TransCardRightOne, _TransCardRightTwoArray, _TransCardRightThreeArray, _ObjBattleLog,
           _SpriteArrow, _SpriteBattle, _pBattleLogSlot_Battle, _pBattleLogSlot_Minion, _pBattleLogSlot_Skill,
           _pBattleLogCardInfo);
};
