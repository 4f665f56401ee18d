/*
 * Sets up the model's minions and gimmicks from a card's table row and passes a minion's status to
 * its control on screen. A minion reads its changing values from its status, while a gimmick holds
 * plain numbers of its own.
 */
#include "battle/model/units.h"

#include "battleview/actors/minion_control.h"
#include "battleview/board/world_manager.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"

bool uMinion::Initialize(int aiCardTID, int aiUserID, std::shared_ptr<uActorStatus> aActorStatus) {
    miUserID = aiUserID;
    mbIsDead = false;
    mActorStatus = std::move(aActorStatus);
    // The status is dereferenced at once, so it must not be null. It is stored and calculated even
    // when the card turns out to be unknown.
    mActorStatus->Calculate();
    return SetCardTemplate(aiCardTID);
}

bool uMinion::SetCardTemplate(int aiCardTID) {
    const auto* card = FindRow<uCardTemplate>(aiCardTID);
    if (card) {
        mCardTemplate = card;
    } else {
        Debug::LogError(Format("uMinion // unknown card : {0}", aiCardTID));
    }
    return card != nullptr;
}

void uMinion::RefreshStatusUI(const uActorStatus& aActorStatus) const {
    // The control is found by the oid in the status passed in, not by this minion's own. Without a
    // control nothing is shown.
    if (const auto actor = sMGRWorld::Instance()->GetMinionControlByUID(aActorStatus.oid))
        actor->RefreshStatus(aActorStatus);
}

int uMinion::CardTID() const {
    // Needs a card found by SetCardTemplate before; there is no null check, unlike in uGimmick.
    return mCardTemplate->miTID;
}
const std::string& uMinion::MinionName() const {
    return mCardTemplate->mstrName;
}
bool uMinion::IsHide() const {
    return mActorStatus->Effect(E_EFFECT_FLAG::eEF_HIDE);
}

void uGimmick::Initialize(int aiCardTID, int aiUserID, int aiCellID, int aiGimmickUID, int aiSkillDamage1,
                          int aiSkillDamage2) {
    // An unknown card is not reported: the null row is stored, and CardTID then gives -1.
    SetGimmick(FindRow<uCardTemplate>(aiCardTID), aiUserID, aiCellID, aiGimmickUID, aiSkillDamage1, aiSkillDamage2);
}

void uGimmick::SetGimmick(const uCardTemplate* aCardTemplate, int aiUserID, int aiCellID, int aiGimmickUID,
                          int aiSkillDamage1, int aiSkillDamage2) {
    mCardTemplate = aCardTemplate;
    miUserID = aiUserID;
    miCellID = aiCellID;
    miGimmickUID = aiGimmickUID;
    miSkillDamage1 = aiSkillDamage1;
    miSkillDamage2 = aiSkillDamage2;
}

int uGimmick::CardTID() const {
    return mCardTemplate ? mCardTemplate->miTID : -1;
}
