// Skills, fights, deaths and plain changes of status.
#pragma once

#include "battle/events/base_event.h"
#include "battle/model/impact_data.h"

class uBattleLog;

/// A skill. The script that plays it gives its result back.
struct uEvent_Impact : uPooledEvent<uEvent_Impact> {
    static std::shared_ptr<uEvent_Impact> Create(std::shared_ptr<uImpactDataClass> aImpactDataClass);
    Routine CoUpdate() override;
    void CheckTutorial() override;
    void PreProcessing() override;

    std::shared_ptr<uImpactDataClass> mImpactDataClass;
    std::shared_ptr<uBattleLog> mBattleLog;

private:
    /// Notes what `CheckTutorial` needs while the result is still there.
    void MarkHits();

    bool mbPlayerCardHit = false, mbEnemyChampKilled = false;
};

/// A plain attack, and the blow that may answer it.
struct uEvent_Battle : uPooledEvent<uEvent_Battle> {
    /// Calls back at once when the attacker has no actor. The script gets a copy of the defender's status.
    static void ImpactNormalBattle(const uActorStatus& aAttacker, int aiDmg, int aiDmgDisp,
                                   const uActorStatus& aDefender, const Action& aCallback);
    Routine CoUpdate() override;
    void CheckTutorial() override;
    void PreProcessing() override;

    int attacker_recv_dmg = kNoValue, attacker_recv_disp = kNoValue;
    int defender_recv_dmg = kNoValue, defender_recv_disp = kNoValue;
    int defender_attack_flag = kNoValue;  ///< 1 when the defender strikes back.
    /// Both after the fight.
    std::shared_ptr<uActorStatus> attacker_stat, defender_stat;
    FIELDS(attacker_recv_dmg, attacker_recv_disp, defender_recv_dmg, defender_recv_disp, defender_attack_flag,
           attacker_stat, defender_stat);

    std::shared_ptr<uBattleLog> mBattleLog;

private:
    bool HasBothSides() const { return attacker_stat && defender_stat; }
    void GiveBackParts() override;
};

struct uEvent_DeadMinion : uPooledEvent<uEvent_DeadMinion> {
    struct uDeadMinionInfo {
        int minion_id = kNoValue, recv_gold = kNoValue;
        FIELDS(minion_id, recv_gold);
    };

    Routine CoUpdate() override;
    void PreProcessing() override;

    std::optional<std::vector<uDeadMinionInfo>> minions;
    /// Only those of champions are used.
    std::vector<std::shared_ptr<uActorStatus>> stats;
    FIELDS(minions, stats);

private:
    void GiveBackParts() override { GiveBack(stats); }
};

struct uEvent_DeadChamp : iBaseEvent {
    Routine CoUpdate() override;
    void ClearReturn() override { champ_id = kNoValue; }

    int champ_id = kNoValue;
    FIELDS(champ_id);
};

struct uEvent_UpdateStatus : uPooledEvent<uEvent_UpdateStatus> {
    static std::shared_ptr<uEvent_UpdateStatus> Create(std::vector<std::shared_ptr<uActorStatus>> aActorStatusArray);
    Routine CoUpdate() override;
    void PreProcessing() override;

    std::vector<std::shared_ptr<uActorStatus>> mActorStatusArray;

private:
    void GiveBackParts() override { GiveBack(mActorStatusArray); }
};
