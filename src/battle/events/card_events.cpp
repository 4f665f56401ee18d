/*
 * Shows cards entering hands and the opponent's cards being played. A static Create fills an
 * event, and the battle queue later runs its CoUpdate. CoCardDraw also works without an event:
 * sMGREvent awaits it directly for the player's own draws. A card that cannot be inserted or found
 * is logged and reported, and the battle goes on.
 */
#include "battle/events/card_events.h"

#include "battle/event_manager.h"
#include "battle/events/match_access.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/actors/champ_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "platform/core/scope_exit.h"

namespace {

constexpr float kShowMoveSeconds = 0.2f;

void SendDevLog(const std::string& text) {
    sMGR_aEventHub::GameProcessor()->send_LNP_DEV_LOG(text);
}

}  // namespace

std::shared_ptr<uEvent_CardEnable> uEvent_CardEnable::Create(int aiUserID) {
    auto event = uJsonParser::GetJsonClass<uEvent_CardEnable>();
    event->actor_guid = aiUserID;
    return event;
}

// For an id that is not the player's, the event only takes up a frame.
Routine uEvent_CardEnable::CoUpdate() {
    if (IsPlayer(actor_guid)) MatchUI()->SetCardEnable(true, true);
    co_await NextFrame();
}

std::shared_ptr<uEvent_DrawCard> uEvent_DrawCard::Create(int aiUserID, int aiCID) {
    auto event = uJsonParser::GetJsonClass<uEvent_DrawCard>();
    event->actor_guid = aiUserID;
    event->cid = aiCID;
    return event;
}

// The player's draws run one at a time: each polls the champion's lock once a frame, then takes it
// with no wait in between, so two waiting draws cannot both pass. Other users' draws ignore the
// lock.
Routine uEvent_DrawCard::CoCardDraw(int aiUserID, int aiCID) {
    const auto champion = sMGRGame::Instance()->GetChampion(aiUserID);
    if (!champion) co_return;
    const bool isPlayer = IsPlayer(aiUserID);
    if (isPlayer) {
        while (champion->LockCardDraw()) co_await NextFrame();
        champion->SetLockCardDraw(true);
    }
    // Declared after the wait loop, so a draw that ends while still waiting does not release
    // another draw's lock. It also covers the early return below.
    const ScopeExit unlock([champion, isPlayer] {
        if (champion && isPlayer) champion->SetLockCardDraw(false);
    });

    const auto card = champion->InsertHandCard(aiCID, isPlayer, false, E_CARD_POS::eCP_SIDE);
    if (!card) {
        Debug::Log(Format("@@@@@@ uEvent_DrawCard InsertHandCard Fail!!! @@@@@@ // {0}", aiCID));
        SendDevLog(Format("uEvent_DrawCard InsertHandCard Fail << {0} >>", aiCID));
        co_return;
    }
    card->SetCardEnable(MatchUI()->IsCardEnable());
    LayOutHand(aiUserID, E_CARD_PHASE::eCP_HAND, true, card);
    co_await Seconds(FlyToHand(card));
    LandInHand(*champion, card);
}

std::shared_ptr<uEvent_ShowUseCard> uEvent_ShowUseCard::Create(int aiUserID, const uCardStatus& aCardStatus) {
    auto event = uJsonParser::GetJsonClass<uEvent_ShowUseCard>();
    event->miUserID = aiUserID;
    event->mCardStatus = aCardStatus.Copy();
    return event;
}

Routine uEvent_ShowUseCard::CoUpdate() {
    const auto champion = sMGRGame::Instance()->GetChampion(miUserID);
    if (!champion || IsPlayer(miUserID)) co_return;
    // Kept in a local because the error report sends, and a failed send clears the queue inside
    // the call. The removal after it must read no field.
    const int cid = mCardStatus->cid;
    const auto* row = FindRow<uCardTemplate>(mCardStatus->tid);
    if (!row) {
        Debug::LogError(Format("uEvent_ShowUseCard // unknown card : {0}", mCardStatus->tid));
    } else if (E_CARD_TYPE::CheckSkill(row->miCardType)) {
        // The show is not awaited, so the queue moves on and gives this event back meanwhile. The
        // routine therefore takes over the status.
        sMGREvent::Instance()->StartRoutine(CoShowUseCard(miUserID, std::move(mCardStatus)));
    } else if (E_CARD_TYPE::CheckMinion(row->miCardType)) {
        if (!champion->GetCardToCID(cid)) ErrorLogRemovehandCard(miUserID, cid);
        champion->RemoveHandCard(cid, true, true);
    }
}

Routine uEvent_ShowUseCard::CoShowUseCard(int aiUserID, std::shared_ptr<uCardStatus> aCardStatus) {
    const auto champion = sMGRGame::Instance()->GetChampion(aiUserID);
    if (!champion) co_return;
    if (const auto card = champion->RemoveHandCard(aCardStatus->cid, true, false)) {
        const auto cards = MatchUI()->GetCardUI();
        card->Initialize_InGame(aiUserID, aCardStatus->cid, aCardStatus);
        if (const auto actor = sMGRWorld::Instance()->GetChampControl(aiUserID)) {
            card->CardActionTransform(cards->GetCardPosTrans_Side(actor->Position()), kShowMoveSeconds);
        }
        // The move runs within this wait: a show time of 1 second leaves the card 0.8 seconds at
        // rest.
        co_await Seconds(_DEFINE::GetValue("carduseshowtime"));
        cards->RemoveCard(card, false);
    } else {
        ErrorLogRemovehandCard(aiUserID, aCardStatus->cid);
    }
    GiveBack(aCardStatus);
}

// The missing card comes first, then the hand: card 7 sought among 3 and 5 reports "RemoveHandCard
// Fail / 7 / 3 / 5". Names go only to the local log.
void uEvent_ShowUseCard::ErrorLogRemovehandCard(int aiUserID, int aiCID) {
    Debug::Log(Format("@@@@@@ uEvent_ShowUseCard RemoveHandCard Fail!!! @@@@@@ // {0}", aiCID));
    std::string cards = "@@@@@@ ";
    std::string report = Format("RemoveHandCard Fail / {0}", aiCID);
    if (const auto champion = sMGRGame::Instance()->GetChampion(aiUserID)) {
        for (const auto& card : champion->GetHandCardList()) {
            if (!card) continue;
            cards += Format("{0} ({1}) // ", card->Name(), card->CID());
            report += Format(" / {0}", card->CID());
        }
    }
    Debug::Log(cards);
    SendDevLog(report);
}
