#include <gmock/gmock.h>

#include "data/tables/champion_tables.h"
#include "platform/core/files.h"
#include "standin/backend.h"
#include "standin/battle/entrant.h"
#include "tests/support/temp_folder.h"

namespace {

class Opponents : public testing::Test {
protected:
    static Entrant PlayerWith(int champion) {
        Entrant player;
        player.vid = "ann";
        player.lineup.champion = champion;
        player.profile.char_class = champion;
        return player;
    }

    int ChampionAgainst(int playerChampion, RoomType type, int asked, uint64_t seed) {
        Dice dice(seed);
        return EnterOpponent(backend, dice, PlayerWith(playerChampion), type, asked).lineup.champion;
    }

    const TempFolder folder;
    Backend backend{folder.Path(), Files::ProgramFolder() + "/cdn", 1};
};

}  // namespace

TEST_F(Opponents, AnyChampionIsAnotherThanThePlayersAndAChampionAskedForIsThatOne) {
    std::set<int> met;
    for (const uChampTemplate& mine : backend.tables.All<uChampTemplate>()) {
        for (const RoomType type : {RoomType::Training, RoomType::Rank}) {
            for (uint64_t seed = 1; seed <= 12; ++seed) {
                const int theirs = ChampionAgainst(mine.miTID, type, 0, seed);
                EXPECT_NE(theirs, mine.miTID) << "seed " << seed;
                EXPECT_NE(backend.tables.Find<uChampTemplate>(theirs), nullptr);
                met.insert(theirs);
            }
        }
        // A champion asked for by name is honoured, the player's own included.
        EXPECT_EQ(ChampionAgainst(mine.miTID, RoomType::Training, mine.miTID, 1), mine.miTID);
    }
    EXPECT_EQ(met.size(), backend.tables.All<uChampTemplate>().size()) << "every champion still comes up";
}
