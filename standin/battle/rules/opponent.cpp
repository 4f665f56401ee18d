/*
 * Drafts a deck for an automatic player and turns the match's current phase into one request for
 * its seat. Drafting filters the card table and picks at random from what fits, so the same dice
 * give the same deck. In play, candidate moves are filtered or scored from the match's state, and
 * the chosen one goes back through the match's own methods. Nothing is remembered between calls,
 * so in the shop and card phases the player passes on the call that finds nothing to do.
 */
#include "standin/battle/rules/opponent.h"

#include <algorithm>

#include "data/tables/champion_tables.h"
#include "standin/battle/rules/hand.h"
#include "standin/battle/rules/shop.h"

namespace rules {

namespace {

constexpr size_t kDraftedSkills = 4;
constexpr size_t kDraftedTribe = 3;
constexpr size_t kDraftedCards = 10;
constexpr int kDearestKeeper = 4;
constexpr int kHealthToKeep = 12;
constexpr int kAlways = 100;

/// Adds cards that fit, each once, until the deck has that size.
template <class Predicate>
void DraftUpTo(std::vector<int>& deck, size_t size, const Tables& tables, Dice& dice, Predicate fits) {
    std::vector<int> offer;
    for (const uCardTemplate& card : tables.All<uCardTemplate>()) {
        const bool collectable = card.miCardCategory != E_CARD_RACE::UNUSED && IsPlayable(tables, card.miTID);
        if (collectable && fits(card) && std::ranges::count(deck, card.miTID) == 0) offer.push_back(card.miTID);
    }
    // When too few cards fit, the offer runs dry first and the deck stays short.
    while (deck.size() < size && !offer.empty()) {
        deck.push_back(dice.Pick(offer));
        std::erase(offer, deck.back());
    }
}

// A card that costs 4 stays, and one that costs 5 is listed.
std::vector<int> DearCards(const Side& side) {
    std::vector<int> cids;
    for (const Card& card : side.hand) {
        if (card.Cost() > kDearestKeeper) cids.push_back(card.cid);
    }
    return cids;
}

bool BuySomething(Match& match, int seat, Dice& dice) {
    const Tables& tables = match.GetBattle().tables;
    std::vector<int> offer;
    for (const uEquipItemTemplate& item : tables.All<uEquipItemTemplate>()) {
        if (CanBuy(tables, match.GetState().Champion(seat), item.miTID)) offer.push_back(item.miTID);
    }
    if (!offer.empty()) match.Buy(seat, dice.Pick(offer));
    return !offer.empty();
}

bool WantsToShop(const Craft& craft, Dice& dice) {
    // A sure choice draws nothing from the dice, so that the best player plays as before on the same seed.
    return craft.shopPercent >= kAlways || (craft.shopPercent > 0 && dice.Below(kAlways) < craft.shopPercent);
}

/// How many it would do some good; 0 for a waste.
int Worth(const Battle& battle, int seat, const uSkillTemplate& skill, Choice choice) {
    const State& state = battle.state;
    const Effect effect = Effect(skill.miSkillType);
    // A trap on a cell that has one scores 0 here, although PlaySkill would replace it.
    if (effect == Effect::Trap) return !state.TrapAt(choice.index);
    if (effect == Effect::Summon) return !state.MinionAt(choice.index);
    if (effect == Effect::Draw) return !HandIsFull(battle, seat);
    if (effect == Effect::ChangeCard) return std::ranges::any_of(state.sides[seat].hand, &Card::IsMinion);

    int worth = 0;
    // A champion counts as much as two minions. A unit in two groups is counted in both, so a
    // champion in both and a minion in one make 2 + 2 + 1 = 5.
    for (const HitGroup& group : Reach(state, state.Champion(seat), skill, choice)) {
        for (const Unit* unit : group.victims) {
            if (effect != Effect::Heal || unit->hp < unit->maxHp) worth += unit->IsChampion() ? 2 : 1;
        }
    }
    return worth;
}

bool TrySkill(Match& match, int seat, const Card& card) {
    const Battle& battle = match.GetBattle();
    const uSkillTemplate& skill = *battle.tables.Find<uSkillTemplate>(card.row->miTID);
    const auto worth = [&](Choice choice) { return Worth(battle, seat, skill, choice); };
    // On a tie the first of the best choices wins. The list must not be empty, as std::ranges::max
    // needs at least one element.
    const Choice best = std::ranges::max(SkillChoices(battle.state, seat, skill), {}, worth);
    if (worth(best) == 0) return false;
    match.Cast(seat, card.cid, skill.miTID, best);
    return true;
}

bool PlaySomeCard(Match& match, int seat, Dice& dice) {
    const Battle& battle = match.GetBattle();
    const Side& side = battle.state.sides[seat];
    // The card is a copy, and a request is followed by a return at once, because playing a card
    // can change the hand that this loop walks.
    for (const Card card : side.hand) {
        if (!IsUsable(battle, seat, card)) continue;
        // With 15 health, a cost of 3 leaves 12 and is paid; a cost of 4 leaves 11, and the card
        // is skipped.
        if (card.row->miCostType == E_COST_TYPE::eCT_HP && side.champion.hp - card.Cost() < kHealthToKeep) continue;
        if (card.IsMinion()) {
            match.Summon(seat, card.cid, dice.Pick(SummonCells(battle, seat, *card.row)));
            return true;
        }
        if (TrySkill(match, seat, card)) return true;
    }
    return false;
}

}  // namespace

Lineup DraftLineup(const Tables& tables, Dice& dice, int champion, int highestGrade) {
    const auto isMinion = [&](const uCardTemplate& card) {
        return card.miCardType == E_CARD_TYPE::eCT_MINION && card.miCardGrade <= highestGrade;
    };
    std::vector<int> deck;
    DraftUpTo(deck, 1, tables, dice, isMinion);
    // With no first minion the tribe does not matter, as the next draft finds no minions either.
    const int tribe = deck.empty() ? 0 : tables.Find<uCardTemplate>(deck.front())->miCardRace;
    DraftUpTo(deck, kDraftedTribe, tables, dice,
              [&](auto& card) { return isMinion(card) && card.miCardRace == tribe; });
    // Counted from the present size, so that a short tribe is not made up for with skills: two
    // minions so far give a target of 6, not 7. The last draft fills the rest with minions.
    DraftUpTo(deck, deck.size() + kDraftedSkills, tables, dice, [&](auto& card) {
        return card.miCardType == E_CARD_TYPE::eCT_SKILL && card.miCardChamp == champion &&
               card.miCardGrade <= highestGrade;
    });
    DraftUpTo(deck, kDraftedCards, tables, dice, isMinion);
    return {.champion = champion, .deck = deck};
}

void PlayOneMove(Match& match, int seat, Dice& dice, bool idle, const Craft& craft) {
    switch (match.GetPhase()) {
        case Phase::Loading: return match.Loaded(seat);
        case Phase::Mulligan:
            return match.Mulligan(seat, idle ? std::vector<int>() : DearCards(match.GetState().sides[seat]));
        case Phase::Dice: return match.Roll(seat, 1 + dice.Below(2));
        case Phase::Shop:
            // Each call buys one item or closes the shop.
            if (idle || !WantsToShop(craft, dice) || !BuySomething(match, seat, dice)) match.CloseShop(seat);
            return;
        case Phase::Cards:
            if (idle || !PlaySomeCard(match, seat, dice)) match.EndTurn(seat);
            return;
        case Phase::Handover: return match.ReadyForTurn(seat);
        case Phase::Over: return;
    }
}

}  // namespace rules
