// How battle events become entries of the log.
#include "account/ui_controller.h"
#include "battle/events/combat_events.h"
#include "battle/events/summon_events.h"
#include "battle/model/champion.h"
#include "battle/model/units.h"
#include "battleview/log/battle_log_ui.h"
#include "data/tables/champion_tables.h"
#include "frame/constants_battle.h"

namespace {

using enum E_LOG_STICKER;
using LogPtr = uBattleLogUI::LogPtr;
using TargetPtr = uBattleLogUI::TargetPtr;

// The sticker value of a line that shows no number, used for deaths and buffs. It equals the
// default of uTargetLog::miStickerValue, which CreateTargetLog_Target leaves in place.
constexpr int kNoNumber = -1;

// The result can be null, and each builder tests it before use.
Ref<uChampion> FindChampion(int aiUserID) {
    return sMGRUIController::Instance()->GetChampion(aiUserID);
}

Ref<uMinion> FindMinion(int aiMinionUID) {
    return sMGRUIController::Instance()->GetMinionByUID(aiMinionUID);
}

// A champion may have no skin row. The -1 is also what uTargetLog::miTableID starts with, so it
// reads as "no row".
int SkinTID(const uSkinTemplate* aSkin) {
    return aSkin ? aSkin->mi_tid : -1;
}

// Builders return null when there is nothing to show, and this is where such lines are dropped, so
// a TargetLogList holds no null.
void Append(TargetLogList& aList, TargetPtr aLine) {
    if (aLine) aList.push_back(std::move(aLine));
}

}  // namespace

// Who acted

LogPtr uBattleLogUI::CreateBattleLog(const uEvent_Impact& aEvent) {
    // The event must carry its impact data, as it is dereferenced at once. The summon below also
    // accepts an event without it.
    const uImpactDataClass& impact = *aEvent.mImpactDataClass;
    LogPtr log;
    // The type decides what oid means: a minion's uid here, a user's id in the next case. For any
    // other type the log stays null and no entry is made.
    if (impact.type == E_ACTOR_TYPE::eAT_MINION) log = CreateTriggerLog(impact.oid);
    if (impact.type == E_ACTOR_TYPE::eAT_CHAMP)
        log = CreateCardLog(E_LOG_TYPE::eLT_SKILL, impact.cstat.get(), impact.oid);
    if (log) AddTargetLogs(*log, &impact);
    return log;
}

LogPtr uBattleLogUI::CreateBattleLog(const uEvent_SummonMinion& aEvent) {
    const LogPtr log = CreateCardLog(E_LOG_TYPE::eLT_SUMMON, aEvent.cstat.get(), aEvent.actor_guid);
    // The entry is kept when the summon has no impact data; it then simply has no targets.
    if (log) AddTargetLogs(*log, aEvent.mImpactDataClass.get());
    return log;
}

LogPtr uBattleLogUI::CreateBattleLog(const uEvent_Battle& aEvent) {
    // A minion's uid may equal a user's id.
    if (aEvent.attacker_stat->type == E_ACTOR_TYPE::eAT_MINION) return nullptr;
    const Ref<uChampion> attacker = FindChampion(aEvent.attacker_stat->oid);
    if (!attacker) return nullptr;
    // Battle entries store a skin in miTableID where the other types store a card's TID. Readers
    // must check meLogType before they look the row up.
    const LogPtr log = CreateLog(E_LOG_TYPE::eLT_BATTLE, SkinTID(attacker->ChampSkinTemplate()), attacker->UserID());
    log->mstrNickName = attacker->NickName();
    // A copy, so that the entry keeps the values from before the fight while the champion's own
    // status goes on changing.
    log->mActorStatus = attacker->ActorStatus()->Copy();
    // What the attacker took in return stays on the entry itself; only the defender gets a target
    // line. If the attacker deals 5 and takes 3, miDamage is 3 and the one line carries 5.
    log->miDamage = aEvent.attacker_recv_dmg;
    Append(log->mTargetLogList, CreateTargetLog_Actor(*aEvent.defender_stat, eLS_DAMAGE, aEvent.defender_recv_dmg));
    return log;
}

LogPtr uBattleLogUI::CreateLog(E_LOG_TYPE aeType, int aiTableID, int aiUserID) {
    const LogPtr log = GetBattleLogClass();
    log->meLogType = aeType;
    log->miTableID = aiTableID;
    // This choice later sets the slot's glow, and decides whether drawn cards may be revealed in
    // the entry's lines.
    log->mbIsPlayer = sMGRUIController::Instance()->CheckPlayer(aiUserID);
    return log;
}

LogPtr uBattleLogUI::CreateCardLog(E_LOG_TYPE aeType, const uCardStatus* aCardStatus, int aiUserID) {
    // The champion is looked up only to make sure the match knows the user; its data is not needed
    // for a card entry.
    if (!aCardStatus || !FindChampion(aiUserID)) return nullptr;
    const LogPtr log = CreateLog(aeType, aCardStatus->tid, aiUserID);
    log->mCardStatus = aCardStatus->Copy();
    return log;
}

LogPtr uBattleLogUI::CreateTriggerLog(int aiMinionUID) {
    const Ref<uMinion> minion = FindMinion(aiMinionUID);
    if (!minion) return nullptr;
    // The entry belongs to the minion's owner, so the side is worked out from UserID() and not
    // from the minion's uid.
    const LogPtr log = CreateLog(E_LOG_TYPE::eLT_TRIGGER, minion->CardTID(), minion->UserID());
    log->mActorStatus = minion->ActorStatus()->Copy();
    return log;
}

// On whom

void uBattleLogUI::AddTargetLogs(uBattleLog& aBattleLog, const uImpactDataClass* aImpact) {
    if (!aImpact) return;
    // All groups write into one list, so damage to the same actor is summed across groups too.
    for (const auto& group : aImpact->mImpactDataList)
        AddTargetLog(aBattleLog.mTargetLogList, *group, aBattleLog.mbIsPlayer);
}

// Lines come in a fixed order within a group: drawn cards, then deaths, then hits. The detail
// places its cards in this same order.
void uBattleLogUI::AddTargetLog(TargetLogList& aList, const uImpactData& aImpactData, bool abIsPlayer) {
    for (const auto& draw : aImpactData.mDataDrawList)
        Append(aList, CreateTargetLog_Card(draw->actor_guid, draw->cid, abIsPlayer));
    for (const auto& target : aImpactData.mDataTargetList) {
        // Targets not marked dead are skipped here; what happened to them comes from the hits
        // below.
        if (target->dead == 1) Append(aList, CreateTargetLog_Target(target->oid));
    }
    // The list is passed in as well because a hit may be added to a line already there, in which
    // case null comes back and nothing is appended.
    for (const auto& hit : aImpactData.mDataActorList) Append(aList, CreateTargetLog_Hit(aList, *hit));
}

TargetPtr uBattleLogUI::CreateTargetLog_Hit(TargetLogList& aList, const iImpactData_Actor& aHit) {
    switch (aHit.GetHitType()) {
        case E_IMPACT_HIT::eIH_DAMAGE: {
            // The cast is unchecked and relies on GetHitType() matching the concrete class of the
            // hit.
            const int damage = static_cast<const uImpactData_Dmg&>(aHit).dmg;
            // Several blows on one actor become one line: 3 and then 4 against a minion with 10
            // health show as a single 7.
            if (CheckSameTargetLog_Dmg(aList, *aHit.stat, damage)) return nullptr;
            return CreateTargetLog_Actor(*aHit.stat, eLS_DAMAGE, damage);
        }
        case E_IMPACT_HIT::eIH_HEAL: {
            const auto& heal = static_cast<const uImpactData_Heal&>(aHit);
            // Without a value there is no number to show, so the hit makes no line.
            if (heal.hp == kNoValue) return nullptr;
            // A change of health that is not a plus is shown as damage, and so can also turn into
            // the dead sticker.
            return CreateTargetLog_Actor(*aHit.stat, heal.is_plus == 1 ? eLS_HEAL : eLS_DAMAGE, heal.hp);
        }
        case E_IMPACT_HIT::eIH_BUFF: return CreateTargetLog_Actor(*aHit.stat, eLS_NONE, kNoNumber);
        default: return nullptr;
    }
}

bool uBattleLogUI::CheckSameTargetLog_Dmg(TargetLogList& aList, const uActorStatus& aStatus, int aiValue) {
    const auto same = std::ranges::find_if(aList, [&](const TargetPtr& line) {
        // The sticker is tested first for a reason: card lines have no mActorStatus, but they
        // never carry eLS_DAMAGE, so the pointer is not touched for them. Type and oid are both
        // needed, as a minion's uid may equal a user's id.
        return line->meLogStickerType == eLS_DAMAGE && line->mActorStatus->type == aStatus.type &&
               line->mActorStatus->oid == aStatus.oid;
    });
    if (same != aList.end()) (*same)->miStickerValue += aiValue;
    return same != aList.end();
}

TargetPtr uBattleLogUI::CreateTargetLog_Actor(const uActorStatus& aStatus, E_LOG_STICKER aeSticker, int aiValue) {
    TargetPtr line;
    if (aStatus.type == E_ACTOR_TYPE::eAT_CHAMP) line = CreateChampLine(aStatus.oid);
    if (aStatus.type == E_ACTOR_TYPE::eAT_MINION) line = CreateMinionLine(aStatus.oid);
    if (!line) return nullptr;
    // The health is that of the model, copied just before into the line, and not the one in
    // aStatus. With 5 health a hit of 5 is fatal and one of 4 is not. The size alone counts, so -5
    // is treated like 5, and widening to 64 bits keeps std::abs from overflowing on the smallest
    // int.
    const bool fatal = aeSticker == eLS_DAMAGE && std::abs(int64_t{aiValue}) >= line->mActorStatus->hp;
    line->meLogStickerType = fatal ? eLS_DEAD : aeSticker;
    line->miStickerValue = fatal ? kNoNumber : aiValue;
    return line;
}

TargetPtr uBattleLogUI::CreateTargetLog_Target(int aiMinionUID) {
    const TargetPtr line = CreateMinionLine(aiMinionUID);
    // The value is left at its default of -1, the same as for a fatal hit.
    if (line) line->meLogStickerType = eLS_DEAD;
    return line;
}

TargetPtr uBattleLogUI::CreateTargetLog_Card(int aiUserID, int aiCID, bool abIsPlayer) {
    const Ref<uChampion> champion = FindChampion(aiUserID);
    if (!champion) return nullptr;
    const TargetPtr line = GetTargetLogClass();
    line->meLogTargetType = E_LOG_TARGET::eLT_CARD;
    // The line starts out as a card back and stays one unless the callback below delivers the
    // card.
    line->miTableID = SkinTID(champion->CardSkinTemplate());
    // The callback is bound to a plain pointer and does not keep the line alive. The line must
    // therefore go back through its ClearReturn, which cuts the binding.
    if (abIsPlayer) champion->AddCardStatusCopyCallback(aiCID, {line.get(), &uTargetLog::CallbackCardStatusCopy});
    return line;
}

TargetPtr uBattleLogUI::CreateChampLine(int aiUserID) {
    const Ref<uChampion> champion = FindChampion(aiUserID);
    if (!champion) return nullptr;
    const TargetPtr line = GetTargetLogClass();
    line->meLogTargetType = E_LOG_TARGET::eLT_CHAMP;
    line->miTableID = SkinTID(champion->ChampSkinTemplate());
    line->mstrNickName = champion->NickName();
    line->mActorStatus = champion->ActorStatus()->Copy();
    return line;
}

TargetPtr uBattleLogUI::CreateMinionLine(int aiMinionUID) {
    const Ref<uMinion> minion = FindMinion(aiMinionUID);
    if (!minion) return nullptr;
    const TargetPtr line = GetTargetLogClass();
    line->meLogTargetType = E_LOG_TARGET::eLT_MINION;
    // For a minion this is a card's TID, whereas CreateChampLine stores a skin; meLogTargetType
    // tells the two apart.
    line->miTableID = minion->CardTID();
    line->mActorStatus = minion->ActorStatus()->Copy();
    return line;
}
