/*
 * Checks how the inventory files records by type. A type that has had no record, or was cleared,
 * gives a false result, while a type whose last record was removed gives an empty list.
 */
#include "account/item_inventory.h"

#include <gtest/gtest.h>

namespace {

struct Coin : ItemClass {
    using ItemClass::ItemClass;
};
struct GoldCoin : Coin {
    using Coin::Coin;
};

constexpr auto kAny = [](const ItemClass&) { return true; };

TEST(ItemInventory, TellsAnAbsentTypeFromAnEmptyOne) {
    ItemInventory store;
    // A null record is ignored and doesn't create a list for its type.
    store.InsertItem<Coin>(nullptr);
    EXPECT_FALSE(store.FindAllItems<Coin>(kAny));
    EXPECT_FALSE(store.First<Coin>() || store.Last<Coin>());

    const auto coin = std::make_shared<Coin>(1);
    store.InsertItem(coin);
    // Removal goes by object: another coin with the same ID doesn't match.
    EXPECT_FALSE(store.RemoveItem(std::make_shared<Coin>(1)));
    EXPECT_TRUE(store.RemoveItem(coin));
    EXPECT_TRUE(store.IsEmpty<Coin>());
    EXPECT_EQ(store.FindAllItems<Coin>(kAny), ItemList<Coin>());

    store.Clear<Coin>();
    EXPECT_FALSE(store.FindAllItems<Coin>(kAny));
}

TEST(ItemInventory, KeysRecordsByTheNamedTypeAndKeepsTheirOrder) {
    ItemInventory store;
    const auto gold = std::make_shared<GoldCoin>(7);
    store.InsertItem<Coin>(gold);
    for (const int id : {7, 3}) store.InsertItem(std::make_shared<Coin>(id));

    EXPECT_TRUE(store.IsEmpty<GoldCoin>());
    EXPECT_EQ(store.FindItem<Coin>(7), gold);
    EXPECT_EQ(store.GetCount<Coin>([](const Coin& coin) { return coin.ID == 7; }), 2);
    EXPECT_EQ(store.Last<Coin>()->ID, 3);
    EXPECT_FALSE(store.GetItem<Coin>(-1) || store.GetItem<Coin>(3));

    // The comparison returns a signed difference, not a bool: 3 - 7 = -4 puts 3 before 7.
    store.Sort<Coin>([](const Coin& left, const Coin& right) { return left.ID - right.ID; });
    EXPECT_EQ(store.First<Coin>()->ID, 3);
}

TEST(ItemInventory, MayBeClearedWhileItIsWalked) {
    ItemInventory store;
    for (const int id : {1, 2}) store.InsertItem(std::make_shared<Coin>(id));
    int sum = 0;
    // The first call empties the store, yet the walk still reaches both coins, 1 + 2 = 3.
    store.ForEach<Coin>([&](const Coin& coin) {
        store.ClearInventory();
        sum += coin.ID;
    });
    EXPECT_EQ(sum, 3);
}

}  // namespace
