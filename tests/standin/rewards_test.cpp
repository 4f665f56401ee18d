/*
 * Checks how rewards, payments and experience change one player's account, against a real backend
 * built on a temporary folder. Each test works through the fixture's With, which runs its callback
 * as one backend transaction on Ann's account. Rewards calls are chained and end in Granted, whose
 * entries tell both what was added and the new total. Expected ids come from the backend's own
 * tables where possible, while champions 3 and 4 are fixed.
 */
#include "standin/accounts/rewards.h"

#include <gmock/gmock.h>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/refusal.h"
#include "tests/support/temp_folder.h"

namespace {

class Accounts : public testing::Test {
protected:
    Accounts() {
        backend.Transact([&] { vid = OpenAccount(backend, "Ann").vid; });
    }

    // Looks the account up afresh for each transaction, so a test that calls this twice sees the
    // state the first call left, even after a refusal. An exception from the work passes through
    // to the caller.
    void With(const std::function<void(Account&)>& work) {
        backend.Transact([&] { work(*backend.accounts.Find(vid)); });
    }

    // Must stay above the backend, which is built from its path and has to be destroyed before it.
    TempFolder folder;
    Backend backend{folder.Path(), Files::ProgramFolder() + "/cdn", 1};
    std::string vid;
};

}  // namespace

TEST_F(Accounts, ARefusalUndoesTheWholeTransaction) {
    // The price is one gem more than the account holds, so the payment is refused whatever the
    // starting balance. It comes last, so that a champion and a second account are already there
    // to be undone.
    const auto overspend = [&](Account& account) {
        Rewards(account, backend).Champion(4);
        OpenAccount(backend, "Bob");
        Pay(account, {.gp = 1, .gem = account.gem + 1});
    };
    EXPECT_THAT([&] { With(overspend); },
                testing::Throws<Refusal>(testing::Field(&Refusal::code, ReturnCode::NotEnoughGems)));
    With([&](Account& account) {
        EXPECT_FALSE(FindChampion(account, 4));
        EXPECT_EQ(backend.accounts.Count(), 1);
    });
}

TEST_F(Accounts, RewardsAreMergedAndTellTheNewTotals) {
    With([&](Account& account) {
        const int legend = CollectableMinions(backend.tables, 4).front();
        const std::string tid = std::to_string(legend);
        const int gp = account.gp;
        // Gold and the card each appear twice: 10 + 5 makes one entry of 15, and 2 + 1 one entry
        // of 3. With the champion and the skin that makes four.
        const RewardList row{ParseRewardString("gp:10,card_tid:" + tid + "&2,gp:5,card_tid:" + tid + ",champ:4")};

        const auto granted = Rewards(account, backend).List(row).Granted();
        ASSERT_EQ(granted.size(), 4u) << "the champion comes with their default skin";
        EXPECT_EQ(granted[0].added_count, 15);
        EXPECT_EQ(account.gp, gp + 15);
        EXPECT_EQ(ToJson(granted[1]), ToJson(ProductContent{E_POCKET_CONTENT_TYPE::e_CARD, legend, 3, 3}));
        EXPECT_EQ(Rewards(account, backend).Card(legend).Granted()[0].total_count, 4);
        EXPECT_EQ(FindDeck(account, 4, 0)->deckInfo->size(), 10u);
        const int skin = backend.tables.Find<uChampTemplate>(4)->miDefaultSkinTID;
        EXPECT_EQ(WornSkin(account, backend.tables, E_SKIN_TYPE::e_CHAMPION, 4), skin);
        EXPECT_EQ(ToJson(granted[3]), ToJson(ProductContent{E_POCKET_CONTENT_TYPE::e_SKIN, skin, 1, 1}));
        // Champion 4 is already held here, so the skin adds no second entry this time.
        EXPECT_EQ(Rewards(account, backend).Champion(4).Granted().size(), 1u);
    });
}

TEST_F(Accounts, EveryBoxAndProductCanBeGranted) {
    With([&](Account& account) {
        // All grants pile up on one account, so later ones must still report something when much
        // is already held.
        for (const auto& box : backend.tables.All<uBoxRewardTemplate>()) {
            EXPECT_FALSE(Rewards(account, backend).Box(box.mi_tid).Granted().empty()) << box.mi_tid;
        }
        for (const auto& product : backend.tables.All<uMartTemplate>()) {
            EXPECT_FALSE(Rewards(account, backend).List(product).Granted().empty()) << product.mi_tid;
        }
    });
}

TEST_F(Accounts, ALevelUnlocksItsChampionOnce) {
    With([&](Account& account) {
        const int levelSize = backend.tables.Number(E_GAMEVALUE_KEY::E_MaxExp);
        const int unlockLevel = backend.tables.Find<uChampTemplate>(3)->miUnlockLevel;
        // Stops one point short of the level: with level 5 and 100 points a level, 4 * 100 - 1 =
        // 399. The next point crosses it, and the one after must not unlock again.
        GrantExperience(account, backend, (unlockLevel - 1) * levelSize - 1);
        EXPECT_FALSE(FindChampion(account, 3));
        EXPECT_GT(GrantExperience(account, backend, 1), 0);
        EXPECT_EQ(GrantExperience(account, backend, 1), 0);
        EXPECT_THAT(account.news.unlockedChampions, testing::ElementsAre(3));
    });
}

TEST_F(Accounts, AHugeRewardFillsABalanceAndNeverWrapsIt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    With([&](Account& account) {
        // A balance above zero tells the amount really added from the amount asked for: only kMost
        // - 2000 still fits.
        account.gp = 2000;
        const int card = CollectableMinions(backend.tables, 1).front();
        const auto granted = Rewards(account, backend)
                                 .List(RewardList{ParseRewardString(fmt::format("gp:{0},gp:{0}", kMost))})
                                 .Gems(kMost)
                                 .Gems(kMost)
                                 .Card(card, kMost)
                                 .Card(card, kMost)
                                 .Granted();
        EXPECT_EQ(account.gp, kMost);
        EXPECT_EQ(granted[0].added_count, kMost - 2000);
        EXPECT_EQ(granted[0].total_count, kMost);
        EXPECT_EQ(granted[1].total_count, kMost);
        EXPECT_EQ(FindCard(account, card)->count, kMost);
        GrantExperience(account, backend, kMost);
        GrantExperience(account, backend, kMost);
        EXPECT_EQ(account.exp, kMost);
        EXPECT_EQ(account.gem, kMost);
    });
}
