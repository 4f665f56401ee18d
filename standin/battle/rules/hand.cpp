/*
 * Moves cards in a cycle: drawn from the front of the pile, held under a fresh id, and put back at
 * its end once used. A card's deckTid decides whether it belongs to that cycle.
 */
#include "standin/battle/rules/hand.h"

#include <algorithm>

#include "frame/constants_system.h"

namespace rules {

std::optional<int> DrawCard(Battle& battle, int seat) {
    Side& side = battle.state.sides[seat];
    if (side.pile.empty()) return std::nullopt;
    const auto cid = ConjureCard(battle, seat, side.pile.front());
    if (!cid) return std::nullopt;
    side.hand.back().deckTid = side.pile.front();
    // The pile loses its card only after the draw has worked, so a full hand costs no card.
    side.pile.pop_front();
    return cid;
}

std::optional<int> ConjureCard(Battle& battle, int seat, int tid) {
    if (HandIsFull(battle, seat)) return std::nullopt;
    const int cid = ++battle.state.lastId;
    battle.state.sides[seat].hand.push_back({.cid = cid, .row = battle.tables.Find<uCardTemplate>(tid)});
    return cid;
}

void ReturnCard(Side& side, int cid) {
    const auto card = std::ranges::find(side.hand, cid, &Card::cid);
    // Conjured cards keep a deckTid of 0 and vanish here instead of swelling the deck. The cid
    // must be one in this hand.
    if (card->deckTid != 0) side.pile.push_back(card->deckTid);
    side.hand.erase(card);
}

void SpendCard(Side& side, Card card) {
    Unit& champion = side.champion;
    switch (card.row->miCostType) {
        case E_COST_TYPE::eCT_GOLD: champion.gold -= card.Cost(); break;
        case E_COST_TYPE::eCT_MANA: champion.mp -= card.Cost(); break;
        case E_COST_TYPE::eCT_HP: champion.hp = std::max(champion.hp - card.Cost(), 1); break;
    }
    ReturnCard(side, card.cid);
}

bool HandIsFull(const Battle& battle, int seat) {
    return std::ssize(battle.state.sides[seat].hand) >= battle.tables.Number(E_GAMEVALUE_KEY::E_MaxHand);
}

std::vector<int> CardIds(const Side& side) {
    std::vector<int> ids;
    for (const Card& card : side.hand) ids.push_back(card.cid);
    return ids;
}

}  // namespace rules
