/*
 * Checks how row types turn text cells into typed fields, where similar columns often follow
 * different rules. RowWith fills a row with its own cell numbers, so an expected value such as 7
 * names the cell it came from, and a test overrides just the cells it is about.
 */
#include <gmock/gmock.h>

#include "data/tables/tables.h"
#include "data/tables/template_container.h"
#include "platform/core/text.h"

namespace {

/// A row whose cell N holds the number N, apart from the cells given.
template <class T>
T RowWith(const std::map<int, std::string>& aCells) {
    std::vector<std::string> cells;
    // Counting starts at 3 because the TID and alias, cells 1 and 2, go to ParseTemplate as
    // arguments.
    for (int cell = 3; cell <= T::TABLE.cellCount; ++cell) {
        cells.push_back(aCells.contains(cell) ? aCells.at(cell) : std::to_string(cell));
    }
    TextParser parser;
    parser.SetString(Join(cells, "\t"));
    T row;
    EXPECT_TRUE(row.ParseTemplate(1, "alias", parser));
    // The row type must read exactly the cells its TABLE declares: reading fewer fails here, and
    // reading more throws at the end of the text.
    EXPECT_TRUE(parser.IsEOF());
    return row;
}

TEST(TableRows, EachEscapeHasItsOwnRule) {
    // The cell holds a backslash and an n, not a line break. The card description turns each such
    // pair into a break and the card name keeps them. The skin name converts just the pair
    // followed by a space and drops that space, while the last column moves the space before the
    // break.
    const std::string cell = "a\\nb\\n c";
    EXPECT_EQ(RowWith<uCardTemplate>({{10, cell}}).mstrCardDesc, "a\nb\n c");
    EXPECT_EQ(RowWith<uCardTemplate>({{3, cell}}).mstrName, cell);
    EXPECT_EQ(RowWith<uSkinTemplate>({{4, cell}}).ms_skin_name_gskey, "a\\nb\nc");
    EXPECT_EQ(RowWith<uTOSTemplate>({{9, cell}}).ms_str2_ko, "a\\nb \nc");
}

TEST(TableRows, EachTruthColumnHasItsOwnRule) {
    // The number 2 is true in cell 13 but false in cell 18, and -1 differs in the same way between
    // the last two row types, so one column's test cannot be reused for another.
    const auto mart = RowWith<uMartTemplate>({{13, "2"}, {18, "2"}});
    EXPECT_TRUE(mart.mi_orderable);
    EXPECT_FALSE(mart.mb_use_prob_notice);
    EXPECT_FALSE(RowWith<uAchieveEventTemplate>({{12, "2"}}).mb_ach_cnt_special);
    EXPECT_FALSE(RowWith<uAchievementTemplate>({{10, "-1"}}).mb_ach_special_reward);
    EXPECT_TRUE(RowWith<uFastGrowthTemplate>({{9, "-1"}}).mb_sfg_special_reward);
}

TEST(TableRows, DerivedCells) {
    // The text is cut at its dots and the third part is dropped. Without a dot the asset name is
    // nullopt, not an empty string.
    const auto card = RowWith<uCardTemplate>({{22, "bundle.asset.more"}, {23, "bare"}});
    EXPECT_EQ(card.mstrAssetBundle, "bundle");
    EXPECT_EQ(card.mstrAssetName, "asset");
    EXPECT_EQ(card.mstrPetAssetBundle, "bare");
    EXPECT_EQ(card.mstrPetAssetName, std::nullopt);

    // Only the exact text 0 means no product info; 00 is kept, so the comparison is on text and
    // not on the number.
    EXPECT_EQ(RowWith<uMartTemplate>({{17, "0"}}).ms_product_info, "");
    EXPECT_EQ(RowWith<uMartTemplate>({{17, "00"}}).ms_product_info, "00");
    EXPECT_TRUE(RowWith<uBoxRewardTemplate>({{5, "Use_Desc"}}).bUseDescImg);
    EXPECT_FALSE(RowWith<uBoxRewardTemplate>({{5, "use_desc"}}).bUseDescImg);
    // The cell holds tenths: 15 becomes 1.5.
    EXPECT_FLOAT_EQ(RowWith<uRankTemplate>({{9, "15"}}).mf_rank_rate, 1.5f);
}

TEST(TableRows, PairsOfLevelsAndPockets) {
    const auto stats = RowWith<uMinionStatTemplate>({});
    EXPECT_EQ(stats.GetLevelStat(1)->AttackPoint(), 3);
    // Each level takes two cells from cell 3 on, attack then health, so level 9 has cells 19 and
    // 20. Levels outside 1 to 9 give nullptr.
    EXPECT_EQ(stats.GetLevelStat(9)->HealthPoint(), 20);
    EXPECT_EQ(stats.GetLevelStat(0), nullptr);
    EXPECT_EQ(stats.GetLevelStat(10), nullptr);

    // Cells from 4 on are pairs of type and value, and pairs with type 0 or -1 are left out. Cells
    // 6 and 7 therefore become entry 0, and cells 10 and 11 become entry 1.
    const auto pocket = RowWith<uPocketTemplate>({{4, "0"}, {8, "-1"}});
    EXPECT_EQ(pocket.GetPorketValue(0)->Value, 7);
    EXPECT_EQ(pocket.GetPorketValue(1)->Type, 10);
    EXPECT_EQ(pocket.GetPorketValue(13), nullptr);
}

TEST(TableRows, ShopGroupIsANameOrANumber) {
    EXPECT_EQ(RowWith<uChampTemplate>({{6, "eSG_ATK"}}).mShopGroup, E_SHOP_GROUP::eSG_ATK);
    EXPECT_EQ(RowWith<uChampTemplate>({{6, "2"}}).mShopGroup, E_SHOP_GROUP::eSG_ATK);
    // A number is taken as it stands, while a name must match in case; an empty cell is neither
    // and throws.
    EXPECT_EQ(static_cast<int>(RowWith<uChampTemplate>({{6, "77"}}).mShopGroup), 77);
    EXPECT_THROW(RowWith<uChampTemplate>({{6, "esg_atk"}}), TableError);
    EXPECT_THROW(RowWith<uChampTemplate>({{6, ""}}), TableError);
}

TEST(TableRows, EquipmentListsItsBonuses) {
    // Bonuses of zero are left out, a negative one shows its sign as the separator, and the line
    // break stands between entries, not after the last.
    const auto item = RowWith<uEquipItemTemplate>({{8, "0"}, {9, "10"}, {10, "0"}, {11, "0"}, {12, "-3"}});
    EXPECT_EQ(item.GetStatusText(), "주문력 + 10\n방어력 - 3");
    EXPECT_EQ(uEquipItemTemplate().GetStatusText(), "");
}

TEST(TableRows, RewardStrings) {
    // Commas separate entries, and a gap, a trailing comma or an empty string still makes an empty
    // entry, so positions hold. Keys are lowercased and trimmed. With & and @ both present, the
    // parts fill the fields in order, as in x:1@2&3; with @ alone, as in 50@2, the third field
    // stays empty and 2 goes to the fourth.
    const std::pair<std::string, std::vector<RewardStrData>> cases[] = {
        {"", {{}}},
        {"GP:100,,card_tid:12&3,", {{"gp", "100", "", ""}, {}, {"card_tid", "12", "3", ""}, {}}},
        {"Gem : 50@2", {{"gem", "50", "", "2"}}},
        {"champ:3&x@y@z", {{"champ", "3", "x", "y"}}},
        {"x:1@2&3", {{"x", "1", "2", "3"}}},
        {"gp:1\\n 0", {{"gp", "1\n0", "", ""}}},
    };
    for (const auto& [text, entries] : cases) {
        const auto mart = RowWith<uMartTemplate>({{6, text}});
        EXPECT_EQ(mart.mRewardList, entries) << text;
        EXPECT_EQ(mart.GetRewardInfo(-1), nullptr);
        EXPECT_EQ(mart.GetRewardInfo(mart.GetRewardCount()), nullptr);
    }
}

}  // namespace
