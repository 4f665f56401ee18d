// The minions and gimmicks on the board, as the model knows them.
#pragma once

#include "battle/model/actor_status.h"

struct uCardTemplate;

// Uid, health, power and cell are read from the status, so they follow a change to it at once.
// Initialize must run before those getters, which dereference it.
class uMinion : public Tracked {
public:
    /// False when there is no such card.
    bool Initialize(int aiCardTID, int aiUserID, std::shared_ptr<uActorStatus> aActorStatus);
    /// Shows another card. False, and no change, when there is no such card.
    bool SetCardTemplate(int aiCardTID);
    void RefreshStatusUI() const { RefreshStatusUI(*mActorStatus); }
    void RefreshStatusUI(const uActorStatus& aActorStatus) const;

    const uCardTemplate* CardTemplate() const { return mCardTemplate; }
    int CardTID() const;
    /// A string key.
    const std::string& MinionName() const;
    int UserID() const { return miUserID; }
    int MinionUID() const { return mActorStatus->oid; }
    // Hands out the live status, not a copy: a change made through it changes the minion.
    const std::shared_ptr<uActorStatus>& ActorStatus() const { return mActorStatus; }
    int Hp() const { return mActorStatus->hp; }
    int APower() const { return mActorStatus->a_power; }
    bool IsHide() const;
    int CellID() const { return mActorStatus->cellpos; }
    // Writes into the shared status, so other holders of it see the new cell too.
    void SetCellID(int aiCellID) { mActorStatus->cellpos = aiCellID; }
    // Either sign is enough: a minion with 3 health is dead once flagged, and one with 0 health is
    // dead without the flag. Clearing the flag does not revive the latter.
    bool IsDead() const { return mbIsDead || Hp() <= 0; }
    void SetIsDead(bool abIsDead) { mbIsDead = abIsDead; }

private:
    // Null until a card is found; a failed change keeps the earlier one.
    const uCardTemplate* mCardTemplate = nullptr;
    int miUserID = -1;
    std::shared_ptr<uActorStatus> mActorStatus;
    bool mbIsDead = false;
};

// Has no uActorStatus, so its values change only through the two setters below.
class uGimmick : public Tracked {
public:
    void Initialize(int aiCardTID, int aiUserID, int aiCellID, int aiGimmickUID, int aiSkillDamage1,
                    int aiSkillDamage2);
    // For a caller that already has the row. The card may be null.
    void SetGimmick(const uCardTemplate* aCardTemplate, int aiUserID, int aiCellID, int aiGimmickUID,
                    int aiSkillDamage1, int aiSkillDamage2);

    const uCardTemplate* CardTemplate() const { return mCardTemplate; }
    int CardTID() const;
    int UserID() const { return miUserID; }
    int CellID() const { return miCellID; }
    int GimmickUID() const { return miGimmickUID; }
    int SkillDamage1() const { return miSkillDamage1; }
    int SkillDamage2() const { return miSkillDamage2; }

private:
    const uCardTemplate* mCardTemplate = nullptr;
    int miUserID = -1, miCellID = -1, miGimmickUID = -1, miSkillDamage1 = -1, miSkillDamage2 = -1;
};
