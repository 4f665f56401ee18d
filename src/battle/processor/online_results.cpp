// Skills, summons and gimmick removals of an online match: an opening record, its parts, and a closing one.
#include "battle/event_manager.h"
#include "battle/events/card_events.h"
#include "battle/events/combat_events.h"
#include "battle/events/match_access.h"
#include "battle/events/summon_events.h"
#include "battle/model/json_records.h"
#include "battle/processor/game_event_processor_game.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/popup/message_popup_util.h"

namespace {

/// The opponent's draws play after what caused them.
void QueueWithDraws(std::shared_ptr<iBaseEvent> event, const std::shared_ptr<uImpactDataClass>& result) {
    const auto events = sMGREvent::Instance();
    events->AddEvent(std::move(event));
    events->CreateCardDrawEvent(result);
}

}  // namespace

void uGameEventProcessor_Game::CardRemoveShowUseCard(int aiActorType, int aiActorID,
                                                     const RecordPtr<uCardStatus>& aCardStatus) {
    if (aiActorType != E_ACTOR_TYPE::eAT_CHAMP || !aCardStatus) return;
    const auto champion = sMGRGame::Instance()->GetChampion(aiActorID);
    if (!champion) return;
    if (IsPlayer(aiActorID)) {
        champion->RemoveHandCard(aCardStatus->cid, true, true);
    } else {
        sMGREvent::Instance()->AddEvent(uEvent_ShowUseCard::Create(aiActorID, *aCardStatus));
    }
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactDataClass>& aRecord) {
    mImpactDataClass = aRecord;
}

void uGameEventProcessor_Game::json_process_END_SKILL() {
    const auto result = std::exchange(mImpactDataClass, nullptr);
    if (!result) return;
    CardRemoveShowUseCard(result->type, result->oid, result->cstat);
    QueueWithDraws(uEvent_Impact::Create(result), result);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_SummonMinion>& aEvent) {
    mSummonMinion = aEvent;
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uJson_SummonEnd>& aRecord) {
    aRecord->ClearReturn();
    const auto summon = std::exchange(mSummonMinion, nullptr);
    if (!summon) return;
    CardRemoveShowUseCard(E_ACTOR_TYPE::eAT_CHAMP, summon->actor_guid, summon->cstat);
    QueueWithDraws(summon, summon->GetImpactDataClass());
    if (!IsPlayer(summon->actor_guid)) MatchUI()->SetAutoEmotionCheck(true);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_UnsummonGimmick>& aEvent) {
    mUnummonGimmick = aEvent;
}

void uGameEventProcessor_Game::json_process_END_UNGIMMICK() {
    if (const auto removal = std::exchange(mUnummonGimmick, nullptr)) {
        QueueWithDraws(removal, removal->GetImpactDataClass());
    }
}

std::shared_ptr<uImpactDataClass> uGameEventProcessor_Game::ResultFor(std::string_view astrPart, Reach aReach) const {
    if (mImpactDataClass) return mImpactDataClass;
    const bool toSummon = mSummonMinion && aReach >= Reach::Summon;
    const bool toUnsummon = mUnummonGimmick && aReach >= Reach::Unsummon;
    if (!toSummon && !toUnsummon) {
        _MessagePopupUtil::ErrorMessagePopup(Format("Do~End 아닌데 SKILL_{0} 받음", astrPart));
        return nullptr;
    }
    auto result = toSummon ? mSummonMinion->GetImpactDataClass() : mUnummonGimmick->GetImpactDataClass();
    if (!result) Debug::LogError(Format("SKILL_{0} // the pending record has no skill", astrPart));
    return result;
}

void uGameEventProcessor_Game::json_process_COMMA() {
    if (const auto result = ResultFor("COMMA", Reach::Summon)) result->AddImpactPack();
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Cell>& aRecord) {
    if (const auto result = ResultFor("CELL", Reach::Summon)) result->AddData_Cell(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Move>& aRecord) {
    const auto result = ResultFor("MOVE", Reach::Summon);
    if (result && CheckCell(aRecord->cell_pos)) result->AddData_Move(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Dmg>& aRecord) {
    if (const auto result = ResultFor("DMG", Reach::Unsummon)) result->AddData_Actor(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Heal>& aRecord) {
    if (const auto result = ResultFor("HEAL", Reach::Unsummon)) result->AddData_Actor(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Buff>& aRecord) {
    if (const auto result = ResultFor("BUFF", Reach::Unsummon)) result->AddData_Actor(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Gold>& aRecord) {
    if (const auto result = ResultFor("GOLD", Reach::Unsummon)) result->AddData_Actor(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Draw>& aRecord) {
    if (const auto result = ResultFor("DRAW", Reach::Unsummon)) result->AddData_Draw(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Target>& aRecord) {
    if (const auto result = ResultFor("TARGET", Reach::Unsummon)) result->AddData_Target(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Minion>& aRecord) {
    const auto result = ResultFor("MINION", Reach::Summon);
    const int cell = aRecord->stat ? aRecord->stat->cellpos : kNoValue;
    if (result && CheckUser(aRecord->actor_guid) && CheckCell(cell)) result->AddData_Summon(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Gimmick>& aRecord) {
    const auto result = ResultFor("GIMMICK", Reach::Skill);
    if (result && CheckUser(aRecord->actor_guid) && CheckCell(aRecord->gimmick_pos)) result->AddData_Summon(aRecord);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uImpactData_Discard>& aRecord) {
    const auto result = ResultFor("DISCARD", Reach::Summon);
    const auto champion = sMGRGame::Instance()->GetChampion(aRecord->actor_guid);
    if (!champion) return;
    if (result) result->AddData_Discard(aRecord);
    for (const int cid : aRecord->cids) {
        if (const auto card = champion->GetCardToCID(cid)) card->SetDead();
    }
}
