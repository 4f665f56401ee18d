// One entry of the battle log: who acted on whom, as all stood before it happened.
#pragma once

#include "battleview/log/target_log.h"

NAMED_ENUM(E_LOG_TYPE, eLT_NONE, eLT_BATTLE, eLT_TRIGGER, eLT_SUMMON, eLT_SKILL);

using TargetLogList = std::vector<std::shared_ptr<uTargetLog>>;

/// It owns its statuses and its target lines.
class uBattleLog : public uClassPoolParent<uBattleLog> {
public:
    void ClearReturn() override {
        GiveBack(mCardStatus);
        GiveBack(mActorStatus);
        GiveBack(mTargetLogList);
        *this = uBattleLog();
        ReturnClassPool();
    }

    E_LOG_TYPE meLogType = E_LOG_TYPE::eLT_NONE;
    /// The attacker's skin in a fight, else a card.
    int miTableID = -1;
    std::string mstrNickName;
    bool mbIsPlayer = false;
    /// Of a summon or a skill.
    std::shared_ptr<uCardStatus> mCardStatus;
    /// Of an attacker, or of a minion whose ability fired.
    std::shared_ptr<uActorStatus> mActorStatus;
    /// What the attacker took in return.
    int miDamage = 0;
    TargetLogList mTargetLogList;
};
