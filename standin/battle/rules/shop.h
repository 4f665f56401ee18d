// The equipment of the battle shop.
#pragma once

#include "standin/battle/rules/state.h"
#include "standin/tables.h"

namespace rules {

/// It takes gold, a free slot, and an item that the champion does not have yet.
bool CanBuy(const Tables& tables, const Unit& champion, int tid);
/// Each does nothing where the trade is not allowed, and then returns false. An item sells for half its price.
bool Buy(const Tables& tables, Unit& champion, int tid);
bool Sell(const Tables& tables, Unit& champion, int tid);

}  // namespace rules
