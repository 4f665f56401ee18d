/*
 * Holds the parts of the store that need no record type, working on base pointers under a type
 * key.
 */
#include "account/item_inventory.h"

const ItemList<ItemClass>& ItemInventory::ListOf(std::type_index aType) const {
    // Lets an absent type be walked as empty, by a reference that stays valid.
    static const ItemList<ItemClass> kNone;
    const auto found = inventorys.find(aType);
    return found == inventorys.end() ? kNone : found->second.itemList;
}

bool ItemInventory::Remove(std::type_index aType, const ItemClass* aItem) {
    const auto inventory = inventorys.find(aType);
    if (inventory == inventorys.end()) return false;
    auto& items = inventory->second.itemList;
    // Compares addresses, so an equal ID is not enough.
    const auto found = std::ranges::find(items, aItem, &std::shared_ptr<ItemClass>::get);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}
