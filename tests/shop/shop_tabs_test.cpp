// Every tab and sub-tab of the shop leads to its own page.
#include "tests/support/lobby_test.h"

namespace {

class ShopTabs : public LobbyTest {
protected:
    static void TapAndSettle(const std::string& path) {
        Tap(path);
        Settle();
    }
};

TEST_F(ShopTabs, EachSubTabTurnsItselfOnAndTheOthersOff) {
    const struct {
        const char* tab;
        std::vector<const char*> subTabs;
    } pages[] = {
        {"Cards", {"ToPacks", "ToDaily"}},
        {"Packages", {"ToEvent", "ToAlways", "ToPrizes"}},
        {"Goods", {"ToGems", "ToGP"}},
        {"Skins", {"ToChampions", "ToDice"}},
    };
    EnterLobby();
    GoTo("Shop");
    for (const auto& [tab, subTabs] : pages) {
        TapAndSettle(Format("Tabs/{0}/Button", tab));
        // Twice round, so that each is chosen after another.
        for (int round = 0; round < 2; ++round) {
            for (const char* chosen : subTabs) {
                SCOPED_TRACE(chosen);
                TapAndSettle(chosen);
                for (const char* other : subTabs) EXPECT_EQ(IsShown(Format("{0}/On", other)), other == chosen) << other;
            }
        }
    }
}

}  // namespace
