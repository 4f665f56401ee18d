// Upgrading, crafting and unlocking cards.
#include <fmt/format.h>

#include "data/tables/card_tables.h"
#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "standin/accounts/deeds.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

constexpr int kCostsGp = 1;
constexpr int kSurchargeUnit = 10000;
constexpr int kLegendCraftSources = 2;

// Any cost type other than kCostsGp is charged in gems.
Price PriceIn(int costType, int64_t amount) {
    return costType == kCostsGp ? Price{.gp = amount} : Price{.gem = amount};
}

// Refers to the account's own card, so a change to its level or count through this is a change to
// the account.
struct OwnedMinion {
    OwnedCard& card;
    int grade;
};

OwnedMinion RequireMinion(int tid, Account& account, const Tables& tables) {
    const auto* row = tables.Find<uCardTemplate>(tid);
    Require(row && row->miCardType == E_CARD_TYPE::eCT_MINION, ReturnCode::NotAvailable, "no such minion");
    OwnedCard* card = FindCard(account, tid);
    Require(card, ReturnCode::NotEnoughCards, "the card is not owned");
    return {*card, row->miCardGrade};
}

/// The copies beyond those that its level has taken.
int Spare(const OwnedMinion& minion, const Tables& tables) {
    // Upgrading never lowers the count, so the copies that went into levels are subtracted here
    // instead. With 10 copies at level 3, and levels 1 to 3 of that grade taking 0, 2 and 4, 4 are
    // spare.
    int spare = minion.card.count;
    for (const uCardLevelUpTemplate& row : tables.All<uCardLevelUpTemplate>()) {
        if (row.mi_card_grade == minion.grade && row.mi_card_level <= minion.card.level) spare -= row.mi_card_cnt;
    }
    return spare;
}

void UseUpSpare(const OwnedMinion& minion, int count, const Tables& tables) {
    // Takes from the spare copies alone, so the count never falls below what the card's level has
    // used.
    Require(Spare(minion, tables) >= count, ReturnCode::NotEnoughCards, "not enough spare copies");
    minion.card.count -= count;
}

UpgradeCardAck Upgrade(const UpgradeCardReq& request, Account& account, Backend& backend) {
    const OwnedMinion minion = RequireMinion(request.card_id, account, backend.tables);
    // Looks for the next level's row within the card's grade; there is none at the top level.
    const auto* step = backend.tables.First<uCardLevelUpTemplate>(
        [&](auto& row) { return row.mi_card_grade == minion.grade && row.mi_card_level == minion.card.level + 1; });
    Require(step, ReturnCode::LimitReached, "the card is at its highest level");
    Require(Spare(minion, backend.tables) >= step->mi_card_cnt, ReturnCode::NotEnoughCards, "not enough copies");
    Pay(account, PriceIn(step->mi_cost_type, step->mi_cost_value));
    // This is also what uses up the copies: from now on Spare subtracts the new level's share.
    // Lowering the count as well would charge them twice.
    ++minion.card.level;
    CountDeed(account, backend.tables, Deed::Upgrade);

    UpgradeCardAck ack{
        .card_id = minion.card.id, .enchanted_level = minion.card.level, .card_count = minion.card.count};
    TellBalances(ack, account);
    return ack;
}

CardCraftAck Craft(const CardCraftReq& request, Account& account, Backend& backend) {
    const OwnedMinion source = RequireMinion(request.srcCardId, account, backend.tables);
    const OwnedMinion target = RequireMinion(request.targetCardId, account, backend.tables);
    Require(source.grade == target.grade && source.card.id != target.card.id, ReturnCode::NotAvailable,
            "a craft takes two cards of one grade");
    // Recipes are keyed by grade, so the grade serves as the TID.
    const auto* recipe = backend.tables.Find<uCardCraftTemplate>(source.grade);
    Require(recipe && recipe->mi_Enable, ReturnCode::NotAvailable, "this grade is not crafted");

    // Each grade has its own counter for the day, with grade 1 at index 0. A grade outside the
    // array throws.
    int& craftsToday = account.today.crafts.at(source.grade - 1);
    // Every earlier craft of this grade today adds a share of the base price, in ten-thousandths.
    // With a cost of 100, a proportion of 500 and 2 crafts done, that is 2 * 100 * 500 / 10000 =
    // 10, so the third costs 110. The product is widened to 64 bits before it can overflow, and
    // the division rounds down.
    const int64_t surcharge = int64_t{craftsToday} * recipe->mi_cost_value * recipe->mi_proportion / kSurchargeUnit;
    UseUpSpare(source, recipe->mi_card_cnt, backend.tables);
    Pay(account, PriceIn(recipe->mi_cost_type, recipe->mi_cost_value + surcharge));
    // The count can be raised directly because RequireMinion has made sure that the target is
    // already owned.
    ++target.card.count;
    ++craftsToday;

    // Copies both cards after their counts have changed, so the game gets the new numbers.
    CardCraftAck ack{.cardResult = std::vector{source.card, target.card}, .daily_craft_cnt = account.today.crafts};
    TellBalances(ack, account);
    return ack;
}

CardActiveAck UnlockSkill(const CardActiveReq& request, Account& account, Backend& backend) {
    const auto* row = backend.tables.Find<uCardTemplate>(request.cardId);
    Require(row && row->miCardType == E_CARD_TYPE::eCT_SKILL, ReturnCode::NotAvailable, "no such skill");
    Require(!FindCard(account, row->miTID), ReturnCode::AlreadyOwned, "the skill is unlocked");
    Pay(account, {.gp = backend.tables.Number(E_GAMEVALUE_KEY::E_UnLock_Skill_Price)});
    Rewards(account, backend).Card(row->miTID);
    // Looked up only after the grant, as the account had no entry for this card before.
    return {.cardId = row->miTID, .cardCnt = FindCard(account, row->miTID)->count, .currGp = account.gp};
}

EventCardCraftAck CraftLegend(const EventCardCraftReq&, Account& account, Backend& backend) {
    const Tables& tables = backend.tables;
    const int target = tables.Number("legend_craft_target_card_tid");
    Rewards(account, backend).Card(target);
    // A copy made after the grant, so it already includes the new card.
    std::vector changed{*FindCard(account, target)};

    for (int number = 1; number <= kLegendCraftSources; ++number) {
        // The recipe lies in game values and not in the craft table: the first source is read from
        // "legend_craft_src_card_1_tid" and "legend_craft_src_card_1_cnt".
        const std::string key = fmt::format("legend_craft_src_card_{}", number);
        const OwnedMinion source = RequireMinion(tables.Number(key + "_tid"), account, tables);
        UseUpSpare(source, tables.Number(key + "_cnt"), tables);
        changed.push_back(source.card);
    }
    Pay(account, {.gp = tables.Number("legend_craft_cost_gp")});

    EventCardCraftAck ack{.cardResult = changed};
    TellBalances(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{Upgrade, kSpends}, {Craft, kSpends}, {UnlockSkill, kSpends}, {CraftLegend, kSpends}};

}  // namespace
