/*
 * Checks and carries out equipment trades on one champion, keeping its gold, slots and item stats
 * in step. Both kinds of trade end in Exchange, which swaps one slot's value for another; it
 * relies on its callers to have checked that the old value is in a slot.
 */
#include "standin/battle/rules/shop.h"

#include <algorithm>

#include "data/tables/champion_tables.h"

namespace rules {

namespace {

constexpr int kEmptySlot = 0;

bool HasItem(const Unit& champion, int tid) {
    return std::ranges::count(champion.items, tid) > 0;
}

void Exchange(const Tables& tables, Unit& champion, int oldTid, int newTid) {
    *std::ranges::find(champion.items, oldTid) = newTid;
    // Summed afresh from all slots, so nothing of a sold item stays behind. An empty slot has no
    // row and adds nothing.
    champion.fromItems = {};
    for (const int tid : champion.items) {
        const auto* item = tables.Find<uEquipItemTemplate>(tid);
        if (item) champion.fromItems += {item->miHP, item->miMP, item->miAPower, item->miMPower, item->miArmor};
    }
    champion.FitToStats();
}

}  // namespace

bool CanBuy(const Tables& tables, const Unit& champion, int tid) {
    const auto* item = tables.Find<uEquipItemTemplate>(tid);
    if (!item || (item->miEquipType != E_EQUIP_TYPE::eET_WEAPON && item->miEquipType != E_EQUIP_TYPE::eET_ARMOR)) {
        return false;
    }
    return item->miNeedGold <= champion.gold && HasItem(champion, kEmptySlot) && !HasItem(champion, tid);
}

bool Buy(const Tables& tables, Unit& champion, int tid) {
    if (!CanBuy(tables, champion, tid)) return false;
    const uEquipItemTemplate& item = *tables.Find<uEquipItemTemplate>(tid);
    champion.gold -= item.miNeedGold;
    champion.mp += item.miMP;
    Exchange(tables, champion, kEmptySlot, tid);
    return true;
}

bool Sell(const Tables& tables, Unit& champion, int tid) {
    if (tid == kEmptySlot || !HasItem(champion, tid)) return false;
    // The half is rounded down: a price of 25 gives back 12.
    champion.gold += tables.Find<uEquipItemTemplate>(tid)->miNeedGold / 2;
    Exchange(tables, champion, tid, kEmptySlot);
    return true;
}

}  // namespace rules
