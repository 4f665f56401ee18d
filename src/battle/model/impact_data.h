// The result of one skill, attack, summon or gimmick removal: hit groups, each made of parts.
#pragma once

#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "platform/core/enum_names.h"

NAMED_ENUM(E_IMPACT_HIT, eIH_DAMAGE, eIH_HEAL, eIH_BUFF, eIH_GOLD);
NAMED_ENUM(E_IMPACT_SUMMMON, eIS_MINION, eIS_GIMMICK);

/// The cells of a group's area.
struct uImpactData_Cell : uPooledRecord<uImpactData_Cell> {
    std::vector<int> cells;
    FIELDS(cells);
};

struct uImpactData_Discard : uPooledRecord<uImpactData_Discard> {
    int actor_guid = kNoValue;
    std::vector<int> cids;
    FIELDS(actor_guid, cids);
};

struct uImpactData_Move : uPooledRecord<uImpactData_Move> {
    Ref<uActorControl> GetActorControl() const { return FindActorControl(type, oid); }

    int type = kNoValue, oid = kNoValue, cell_pos = kNoValue;
    FIELDS(type, oid, cell_pos);
};

struct uImpactData_Draw : uPooledRecord<uImpactData_Draw> {
    int actor_guid = kNoValue, cid = kNoValue;
    FIELDS(actor_guid, cid);
};

struct uImpactData_Target : uPooledRecord<uImpactData_Target> {
    Ref<uActorControl> GetActorControl() const { return FindActorControl(type, oid); }

    int type = kNoValue, oid = kNoValue, dead = kNoValue;
    FIELDS(type, oid, dead);
};

/// Something that happens to one actor.
class iImpactData_Actor {
public:
    virtual ~iImpactData_Actor() = default;
    virtual E_IMPACT_HIT GetHitType() const = 0;
    Ref<uActorControl> GetActorControl() const;
    /// Applies `stat` to the model.
    void PreProcessing();
    virtual void ClearReturn() = 0;

    /// The actor's status afterwards. A part without one is never added to a result.
    std::shared_ptr<uActorStatus> stat;
};

template <class T, E_IMPACT_HIT Hit>
class uImpactData_ActorOf : public uPooledRecord<T>, public iImpactData_Actor {
public:
    E_IMPACT_HIT GetHitType() const override { return Hit; }
    void ClearReturn() override {
        GiveBack(stat);
        uPooledRecord<T>::ClearReturn();
    }
};

struct uImpactData_Dmg : uImpactData_ActorOf<uImpactData_Dmg, E_IMPACT_HIT::eIH_DAMAGE> {
    int dmg = kNoValue;
    int dmg_disp = kNoValue;  ///< 1 when the amount is shown.
    FIELDS(stat, dmg, dmg_disp);
};

struct uImpactData_Heal : uImpactData_ActorOf<uImpactData_Heal, E_IMPACT_HIT::eIH_HEAL> {
    int is_plus = kNoValue, hp = kNoValue, mp = kNoValue;
    FIELDS(stat, is_plus, hp, mp);
};

struct uImpactData_Buff : uImpactData_ActorOf<uImpactData_Buff, E_IMPACT_HIT::eIH_BUFF> {
    int buff_tid = kNoValue;
    FIELDS(stat, buff_tid);
};

struct uImpactData_Gold : uImpactData_ActorOf<uImpactData_Gold, E_IMPACT_HIT::eIH_GOLD> {
    int is_plus = kNoValue, gold = kNoValue;
    FIELDS(stat, is_plus, gold);
};

/// Something that a skill leaves on the board.
class iImpactData_Summon {
public:
    virtual ~iImpactData_Summon() = default;
    virtual E_IMPACT_SUMMMON GetSummonType() const = 0;
    /// False when the record cannot be used, which has been logged.
    virtual bool PreProcessing() = 0;
    virtual void ClearReturn() = 0;
};

struct uImpactData_Minion : uPooledRecord<uImpactData_Minion>, iImpactData_Summon {
    E_IMPACT_SUMMMON GetSummonType() const override { return E_IMPACT_SUMMMON::eIS_MINION; }
    /// The new minion takes over `stat`, and this record keeps a copy.
    bool PreProcessing() override;
    void ClearReturn() override;

    int actor_guid = kNoValue, oid = kNoValue, card_tid = kNoValue;
    std::shared_ptr<uActorStatus> stat;
    FIELDS(actor_guid, oid, card_tid, stat);
};

struct uImpactData_Gimmick : uPooledRecord<uImpactData_Gimmick>, iImpactData_Summon {
    E_IMPACT_SUMMMON GetSummonType() const override { return E_IMPACT_SUMMMON::eIS_GIMMICK; }
    /// The gimmick is placed only when the script's summon step plays.
    bool PreProcessing() override { return true; }
    void ClearReturn() override { uPooledRecord::ClearReturn(); }

    int actor_guid = kNoValue, oid = kNoValue, card_tid = kNoValue, gimmick_pos = kNoValue, sd1 = kNoValue,
        sd2 = kNoValue;
    FIELDS(actor_guid, oid, card_tid, gimmick_pos, sd1, sd2);
};

/// One hit group.
class uImpactData : public uCreationTemplate<uImpactData> {
public:
    void AddData(std::shared_ptr<uImpactData_Cell> aData);
    void AddData(std::shared_ptr<uImpactData_Discard> aData);
    void AddData(std::shared_ptr<uImpactData_Move> aData) { mDataMoveList.push_back(std::move(aData)); }
    void AddData(std::shared_ptr<uImpactData_Draw> aData) { mDataDrawList.push_back(std::move(aData)); }
    void AddData(std::shared_ptr<uImpactData_Target> aData) { mDataTargetList.push_back(std::move(aData)); }
    void AddData(std::shared_ptr<iImpactData_Actor> aData);
    void AddData(std::shared_ptr<iImpactData_Summon> aData) { mDataSummonList.push_back(std::move(aData)); }

    void PreProcessing();
    void StopEffectLoop() const;
    void ClearReturn() override;

    std::shared_ptr<uImpactData_Cell> mDataCell;
    std::shared_ptr<uImpactData_Discard> mDataDiscard;
    std::vector<std::shared_ptr<uImpactData_Move>> mDataMoveList;
    std::vector<std::shared_ptr<uImpactData_Draw>> mDataDrawList;
    std::vector<std::shared_ptr<uImpactData_Target>> mDataTargetList;
    std::vector<std::shared_ptr<iImpactData_Actor>> mDataActorList;
    std::vector<std::shared_ptr<iImpactData_Summon>> mDataSummonList;
};

/// The whole result.
class uImpactDataClass : public uCreationTemplate<uImpactDataClass> {
public:
    uImpactDataClass() = default;
    uImpactDataClass(int aiType, int aiUserID, int aiImpactID) { Init(aiType, aiUserID, aiImpactID); }
    uImpactDataClass& Init(int aiType, int aiUserID, int aiImpactID);

    /// Starts a new hit group.
    void AddImpactPack();
    /// Starts the first one when there is none.
    uImpactData& GetLastImpactPack();

    void AddData_Cell(std::shared_ptr<uImpactData_Cell> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Discard(std::shared_ptr<uImpactData_Discard> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Move(std::shared_ptr<uImpactData_Move> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Draw(std::shared_ptr<uImpactData_Draw> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Target(std::shared_ptr<uImpactData_Target> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Actor(std::shared_ptr<iImpactData_Actor> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Summon(std::shared_ptr<iImpactData_Summon> aData) { GetLastImpactPack().AddData(std::move(aData)); }
    void AddData_Dmg(int aiDmg, int aiDmgDisp, std::shared_ptr<uActorStatus> aActorStatus);

    /// Applies moves, hits and new minions to the model.
    void PreProcessing();
    void StopEffectLoop() const;
    void ClearReturn() override;

    int type = kNoValue, oid = kNoValue;  ///< The owner.
    int skill_id = kNoValue;              ///< -1 for a plain attack.
    std::shared_ptr<uCardStatus> cstat;   ///< The card that was used, if any.
    std::vector<std::shared_ptr<uImpactData>> mImpactDataList;

    FIELDS(type, oid, skill_id, cstat);
};
