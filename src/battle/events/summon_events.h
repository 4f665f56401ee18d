// Minions that come onto the board or are unmasked, and gimmicks that leave it.
#pragma once

#include "battle/events/base_event.h"
#include "battle/model/impact_data.h"

class uBattleLog;

/// The minion is in the model from the moment this is queued, and on the board once it plays.
struct uEvent_SummonMinion : uPooledEvent<uEvent_SummonMinion> {
    /// Makes the result of the summon's skill, if it has a skill and no result yet.
    void CheckImpactDataClass();
    /// Null for a summon without a skill.
    std::shared_ptr<uImpactDataClass> GetImpactDataClass();

    Routine CoUpdate() override;
    void CheckTutorial() override;
    void PreProcessing() override;

    int actor_guid = kNoValue, minion_id = kNoValue, skill_id = kNoValue;
    std::shared_ptr<uActorStatus> stat;
    std::shared_ptr<uCardStatus> cstat;
    FIELDS(actor_guid, minion_id, skill_id, stat, cstat);

    std::shared_ptr<uImpactDataClass> mImpactDataClass;
    std::shared_ptr<uBattleLog> mBattleLog;

private:
    void GiveBackParts() override;

    /// False for a summon that the model has refused.
    bool mbSummoned = false;
};

/// A hidden minion shows what it is. Only offline battles play it.
struct uEvent_AppearMinion : uPooledEvent<uEvent_AppearMinion> {
    Routine CoUpdate() override;
    void PreProcessing() override;

    int minion_id = kNoValue, card_tid = kNoValue;
    std::shared_ptr<uActorStatus> stat;
    FIELDS(minion_id, card_tid, stat);

private:
    void GiveBackParts() override { GiveBack(stat); }
};

struct uEvent_UnsummonGimmick : uPooledEvent<uEvent_UnsummonGimmick> {
    /// Makes the result of the skill that the gimmick sets off, if there is one and it has no result yet.
    void CheckImpactDataClass();
    /// Null for a removal without a skill.
    std::shared_ptr<uImpactDataClass> GetImpactDataClass();

    Routine CoUpdate() override;
    void PreProcessing() override;

    int gimmick_id = kNoValue;
    int guid = kNoValue;  ///< The champion that plays the skill.
    int skill_id = kNoValue;
    FIELDS(gimmick_id, guid, skill_id);

    std::shared_ptr<uImpactDataClass> mImpactDataClass;
};
