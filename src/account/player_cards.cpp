/*
 * Holds the player's card collection and the ways it changes: refresh, upgrade, craft, unlock and
 * event craft. A Co routine sends the request and waits on a member or on the store. The matching
 * Ack method updates the card records and balances and sets what the routine waits for. The
 * collection lists unowned cards as well, so ownership has to be read from IsExist and not from a
 * record being present.
 */
#include "account/badges/badge_manager.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "lobby/lobby_scene.h"
#include "net/records/collection_records.h"
#include "net/web/web_manager.h"
#include "shop/product_manager.h"

namespace {

constexpr const char* kNoCard = "Not Found Card. index : {0}";

}  // namespace

RoutineOf<bool> sMGRPlayer::CoRefreshCardList(Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    // The list has to be empty before the wait, or the old cards would satisfy isFilled. If the
    // reply cannot be parsed, Ack_CardList returns early, the list stays empty, the test fails and
    // the old cards come back.
    request.SetAside<uCardInfo>(PlayerItemInventory);
    const auto isFilled = [this] { return !IsEmpty<uCardInfo>(); };
    if (!co_await request.Await(sMGR_Web::Instance()->request_CARD_LIST(), isFilled)) co_return false;
    aCallback();
    co_return true;
}

void sMGRPlayer::Ack_CardList(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<CardListAck>(astrJson);
    if (!ack) return;
    const auto& owned = OrEmpty(ack->cardList);
    PlayerItemInventory.Clear<uCardInfo>();
    for (const uCardTemplate& row : StaticTable::Instance()->CheckCreated<uCardTemplate>()) {
        // Other card types get no record, so a lookup by their id finds nothing.
        if (row.miCardType != E_CARD_TYPE::eCT_MINION && row.miCardType != E_CARD_TYPE::eCT_SKILL) continue;
        const auto card = std::ranges::find(owned, row.miTID, &OwnedCard::id);
        // A card that the reply leaves out is entered as not owned, with count 0 and level 1.
        PlayerItemInventory.InsertItem(card == owned.end()
                                           ? std::make_shared<uCardInfo>(false, 0, 1, &row)
                                           : std::make_shared<uCardInfo>(true, card->count, card->level, &row));
    }
}

RoutineOf<bool> sMGRPlayer::CoUpgradeCard(int aCardTID, Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    // The pointer is both the result and the sign of success, so one left from an earlier upgrade
    // must go first.
    mUpgradeCard.reset();
    const auto isFilled = [this] { return mUpgradeCard != nullptr; };
    if (!co_await request.Await(sMGR_Web::Instance()->request_UPGRADE_CARD(aCardTID), isFilled)) co_return false;
    request.HideIndicator();
    aCallback();
    // Let go only after the callback, which can still read the upgraded card through this member.
    mUpgradeCard.reset();
    co_await NextFrame();
    co_return true;
}

void sMGRPlayer::Ack_UpgradeCard(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<UpgradeCardAck>(astrJson);
    if (!ack) return;
    // An id without a record leaves this null, so CoUpgradeCard reports failure, though the
    // balances below are still taken over.
    mUpgradeCard = FindItem<uCardInfo>(ack->card_id);
    if (mUpgradeCard) {
        mUpgradeCard->SetLevel(ack->enchanted_level);
        mUpgradeCard->SetTotalCardCount(ack->card_count);
    } else {
        Debug::LogFormat(kNoCard, ack->card_id);
    }
    // The third balance is passed back unchanged, as only the other two are taken from this reply.
    SetBalances(ack->curr_gem, ack->curr_gp, LegendPoint());
}

RoutineOf<bool> sMGRPlayer::CoCraftCard(int aSrcCardTID, int aTargetCardTID, Action aCallback) {
    const WebTicket ticket = sMGR_Web::Instance()->request_CARD_CRAFT(aSrcCardTID, aTargetCardTID);
    if (!co_await CoAwaitFlag(ticket, &sMGRPlayer::mCraftCard, aCallback)) co_return false;
    co_await NextFrame();
    co_return true;
}

void sMGRPlayer::Ack_CardCraft(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<CardCraftAck>(astrJson)) {
        for (const OwnedCard& result : OrEmpty(ack->cardResult)) {
            const auto card = FindItem<uCardInfo>(result.id);
            // Crafting updates the count of cards already owned. It does not make an unowned card
            // owned, which goes through SetIsExist elsewhere.
            if (card && card->IsExist()) {
                card->SetTotalCardCount(result.count);
            } else {
                Debug::LogFormat(card ? "Not Exist Card : {0}" : kNoCard, result.id);
            }
        }
        SetBalances(ack->curr_gem, ack->curr_gp, LegendPoint());
        // Replaces the whole list of counts. A reply without one leaves the present counts
        // standing.
        if (ack->daily_craft_cnt) _mCraftCntList = *ack->daily_craft_cnt;
    }
    // Outside the parse check, so the waiting routine goes on after an unreadable reply too.
    mCraftCard = true;
}

RoutineOf<bool> sMGRPlayer::CoUnlockCard(int CardTID, Action aCallback) {
    const WebTicket ticket = sMGR_Web::Instance()->request_CARD_ACTIVE(CardTID);
    if (!co_await CoAwaitFlag(ticket, &sMGRPlayer::mUnLockCard, aCallback)) co_return false;
    co_await NextFrame();
    co_return true;
}

void sMGRPlayer::Ack_CardActive(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<CardActiveAck>(astrJson)) {
        if (const auto card = FindItem<uCardInfo>(ack->cardId)) {
            card->SetIsExist(true);
            card->SetTotalCardCount(ack->cardCnt);
        } else {
            Debug::LogFormat(kNoCard, ack->cardId);
        }
        // Only this one balance is set, and it is set even if the card was not found.
        sMGRProduct::Instance()->SetUserGP(ack->currGp);
    }
    mUnLockCard = true;
}

void sMGRPlayer::Ack_EventCardCraft(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<EventCardCraftAck>(astrJson)) {
        Debug::LogFormat("#EventCardCraft# Results : {0}", std::ssize(OrEmpty(ack->cardResult)));
        for (const OwnedCard& result : OrEmpty(ack->cardResult)) {
            const auto card = FindItem<uCardInfo>(result.id);
            if (!card) {
                Debug::LogFormat("#EventCardCraft# Not Found Card. index : {0}", result.id);
                continue;
            }
            // Logged before the update, while the record still has the old count.
            Debug::LogFormat("#EventCardCraft# Card {0} : {1} -> {2}", card->ID, card->TotalCardCount(), result.count);
            // The reply gives the new total, so the gain is worked out from the old count: 3 to 5
            // passes an added count of 2 and a total of 5.
            _updateproduct_card(card, result.count - card->TotalCardCount(), result.count);
        }
        if (const auto lobby = uScene::Current<uLobbyScene>()) lobby->EventCardCraftBoxOpen();

        const Ref<sMGRProduct> products = sMGRProduct::Instance();
        Debug::LogFormat("#EventCardCraft# Gem : {0} -> {1}, GP : {2} -> {3}", products->UserGem(), ack->curr_gem,
                         products->UserGP(), ack->curr_gp);
        SetBalances(ack->curr_gem, ack->curr_gp, LegendPoint());
    }
    mCraftCard = true;
}

int sMGRPlayer::GetCraftCount(int aGrade) const {
    // Grades count from 1. With three entries, grade 3 reads index 2, and grades 0 and 4 give -1.
    return aGrade >= 1 && aGrade <= std::ssize(_mCraftCntList) ? _mCraftCntList[aGrade - 1] : -1;
}

void sMGRPlayer::SetCraftCount(int aGrade, int aCount) {
    // A grade outside the list is ignored, and the list does not grow.
    if (aGrade >= 1 && aGrade <= std::ssize(_mCraftCntList)) _mCraftCntList[aGrade - 1] = aCount;
}

void sMGRPlayer::_updateproduct_card(const std::shared_ptr<uCardInfo>& aCardinfo, int added_count, int total_count) {
    if (!aCardinfo) return;
    // If the gain equals the total, none were held before: 5 added of 5 is a first copy, 2 added
    // of 5 is not. Only a minion's first copy goes on to the deck badge.
    const bool isFirstCopy = added_count == total_count;
    if (isFirstCopy && aCardinfo->CardTemplate->miCardType == E_CARD_TYPE::eCT_MINION)
        _mBadgeManager->AddValue(BADGE_TYPE::DECKEDIT_MINION, aCardinfo->ID);
    aCardinfo->SetIsExist(true);
    aCardinfo->SetTotalCardCount(total_count);
}
