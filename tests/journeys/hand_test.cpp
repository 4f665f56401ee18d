#include "platform/core/text.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

using namespace testing;

namespace {

using Rect = std::array<float, 4>;

constexpr int kSapper = 20010060, kNightBat = 20010170, kBannerman = 20010030, kScrapper = 20010040,
              kTreasurer = 20010260, kArchmage = 20010240, kMammoth = 20010350;
constexpr size_t kMaxHand = 7;

bool Meet(const Rect& a, const Rect& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

std::vector<View::Item> Ending(const View& view, std::string_view within, std::string_view end) {
    std::vector<View::Item> found;
    for (const View::Item& item : view.items) {
        if (item.path.find(within) != std::string::npos && item.path.ends_with(end)) found.push_back(item);
    }
    return found;
}

/// A full hand at each shape of screen: six dealt, and the first turn's draw.
class FullHand : public LobbyJourney, public WithParamInterface<const char*> {
protected:
    FullHand() : LobbyJourney({"--size", GetParam()}) {}
};

TEST_P(FullHand, LiesClearOfBothChampionPanelsAndShowsEveryNameAndStat) {
    constexpr int kNever = BattleSettings::kNoLimit;
    mStandIn.SetBattle({.rankWaitMs = 0,
                        .loadMs = kNever,
                        .mulliganMs = kNever,
                        .turnMs = kNever,
                        .handoverMs = kNever,
                        .opponentIdle = true,
                        .rig = {.firstSeat = 0,
                                .mulligan = false,
                                .seats = {{{.hand = {kSapper, kNightBat, kBannerman, kScrapper, kTreasurer, kArchmage},
                                            .draws = {kMammoth}}}}}});
    EnterLobby();
    mGame.Tap("Matches/Ranked");
    MatchPlayer player(mGame);
    ASSERT_EQ(player.Await(), MatchPlayer::Prompt::Dice);

    // The drawn card comes in from the side; the hand is laid out once no card moves any more.
    View before = mGame.Look();
    const View view = mGame.WaitUntil([&](const View& now) {
        const auto rects = [](const View& v) {
            std::vector<Rect> all;
            for (const View::Item& card : Ending(v, "/PlayerHand/", "prCard_0423")) all.push_back(card.rect);
            return all;
        };
        const bool still = rects(now).size() == kMaxHand && rects(now) == rects(before);
        before = now;
        return still;
    });
    mGame.Shot(Format("full_hand_{0}", GetParam()));

    // Cards share their paths, so a name is matched with its card by their order from the left.
    std::vector<View::Item> cards = Ending(view, "/PlayerHand/", "prCard_0423");
    std::vector<View::Item> names = Ending(view, "/PlayerHand/", "/Name");
    for (auto* items : {&cards, &names})
        std::ranges::sort(*items, {}, [](const View::Item& item) { return item.rect[0]; });
    ASSERT_EQ(cards.size(), kMaxHand);
    ASSERT_EQ(names.size(), kMaxHand);
    for (const char* panel : {"PlayerPanel/Column/Body", "EnemyPanel/Column/Body"}) {
        const View::Item* body = view.Find(panel);
        ASSERT_TRUE(body) << panel;
        for (const View::Item& card : cards)
            EXPECT_FALSE(Meet(card.rect, body->rect)) << card.path << " meets " << panel;
    }
    // A card lies over the edge of its neighbour, never over its name.
    for (size_t name = 0; name < names.size(); ++name) {
        for (size_t card = 0; card < cards.size(); ++card) {
            if (card != name)
                EXPECT_FALSE(Meet(names[name].rect, cards[card].rect)) << names[name].text << " is covered";
        }
    }
    EXPECT_THAT(names, Contains(Field(&View::Item::text, "Night Bat")));

    // Each card lies over the right edge of the one to its left: none covers a cost, attack or health to its left.
    for (const char* stat : {"/Cost/gold/Number", "/Cost/mana/Number", "/Attack/Number", "/Health/Number"}) {
        for (const View::Item& number : Ending(view, "/PlayerHand/", stat)) {
            for (const View::Item& card : cards) {
                if (card.rect[0] > number.Centre().x)
                    EXPECT_FALSE(Meet(number.rect, card.rect)) << number.path << " " << number.text << " is covered";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FullHand, Values("1280x720", "2400x1080", "1024x768"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
