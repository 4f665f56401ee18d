// From a skin on sale in the champion display to the shop's page of that kind of skin.
#include "tests/support/lobby_test.h"

namespace {

struct Sale {
    const char* name;
    /// Taps in the champion display that choose a skin on sale.
    std::vector<const char*> taps;
    /// The shop's tab that opens, and the one that does not.
    const char* tab;
    const char* otherTab;
};

const Sale kSales[] = {
    {"ChampionSkin",
     {"Choices/ChampSlot_1", "Champion/SkinButton", "Skins/Choices/ChampSkinSlot_1"},
     "ToChampions/On",
     "ToDice/On"},
    {"Dice", {"Tabs/Dice/Button", "Choices/SkinSlot_2"}, "ToDice/On", "ToChampions/On"},
};

class SkinOnSale : public LobbyTest, public testing::WithParamInterface<Sale> {};

TEST_P(SkinOnSale, LeadsToItsPageOfTheShop) {
    EnterLobby();
    GoTo("Champions");
    for (const char* tap : GetParam().taps) {
        Tap(tap);
        Settle();
    }
    ASSERT_TRUE(IsShown("Get/Shop"));
    Tap("Get/Shop");
    Settle();
    EXPECT_TRUE(IsShown(GetParam().tab));
    EXPECT_FALSE(IsShown(GetParam().otherTab));
}

INSTANTIATE_TEST_SUITE_P(Each, SkinOnSale, testing::ValuesIn(kSales),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
