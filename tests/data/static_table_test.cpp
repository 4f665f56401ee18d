/*
 * Compares the table singleton's answers with the rows it holds: first on the sample tables, then
 * on small tables that a test writes before looking anything up. Table lookups go through Tables()
 * or helpers such as GameValue, and the captured log shows why a lookup failed. The last test
 * leaves the tables and follows JSON records into their pool and out again.
 */
#include "data/static_table.h"

#include "data/json_parser.h"
#include "tests/support/game_test.h"

namespace {

class StaticTableTest : public GameTest {
protected:
    static StaticTable& Tables() { return *StaticTable::Instance(); }
};

TEST_F(StaticTableTest, EverySampleTableAnswersByTidAndAlias) {
    PatchedTables::ForEach([]<class Row>() {
        // Row types not derived from uXlTemplate are skipped at compile time, so the body need not
        // compile for them.
        if constexpr (std::is_base_of_v<uXlTemplate, Row>) {
            SCOPED_TRACE(Row::TABLE.TABLE_KEY);
            EXPECT_GT(Tables().GetTemplateCnt<Row>(), 0);
            for (const auto& [tid, row] : Tables().GetEnumeratorBy_TID<Row>()) EXPECT_EQ(FindRow<Row>(tid), row);
            for (const auto& [alias, row] : Tables().GetEnumeratorBy_Alias<Row>())
                EXPECT_EQ(Tables().GetTemplateBy_Alias<Row>(alias), row);
        }
    });
    EXPECT_EQ(StaticTable::GetTypeBy_TableKey("Lbuff")->TXT_FILEPATH, "Lbuff.txt");
    EXPECT_FALSE(StaticTable::GetTypeBy_TableKey("Nothing"));
    EXPECT_EQ(StaticTable::LoadToolData_Card().size(), Tables().Rows<uCardTemplate>().size());
}

TEST_F(StaticTableTest, SpecialLookupsFindTheFirstMatch) {
    // The first row of a table is the first match for its own key, whatever later rows repeat it,
    // so comparing addresses is exact here and below.
    const auto& event = *Tables().Rows<uAchieveEventTemplate>().begin();
    EXPECT_EQ(Tables().GetAchieveEventTemplate(event.mi_ach_group_id), &event);
    EXPECT_EQ(Tables().GetAchieveEventTemplate(event.ms_ach_name), &event);
    EXPECT_EQ(Tables().GetAchieveEventTemplate_Type(event.mi_ach_type), &event);
    const auto& rank = *Tables().Rows<uRankTemplate>().begin();
    EXPECT_EQ(Tables().GetRankTemplateByType(rank.mi_rank_type), &rank);
    const auto& product = *Tables().Rows<uMartTemplate>().begin();
    EXPECT_EQ(Tables().GetMartTemplateByProductID(product.ms_iap_id), &product);
    const auto& pocket = *Tables().Rows<uPocketTemplate>().begin();
    EXPECT_EQ(Tables().GetPocketTemplates(pocket.mi_group_id).value().front(), &pocket);
    EXPECT_FALSE(Tables().GetPocketTemplates(-5));
    EXPECT_TRUE(Tables().GetAchievementTemplateByCategory(101) && Tables().GetFBShareRewardTemplate());

    const auto cards = [](int level) { return Tables().GetCardLevelUpTemplate(1, level)->mi_card_cnt; };
    // The total includes the target level's own count: reaching level 3 costs the cards of levels
    // 1, 2 and 3.
    EXPECT_EQ(Tables().GetLevelUpNeedTotalCardCount(1, 3), cards(1) + cards(2) + cards(3));
    EXPECT_FALSE(Tables().GetCardLevelUpTemplate(1, Tables().GetGardeMaxLevel(1) + 1));
    EXPECT_EQ(Tables().GetGardeMaxLevel(99), -1);
}

TEST_F(StaticTableTest, GameValuesAndBannedNames) {
    WriteTable("GameValue.txt", "tid\talias\tvalue\n1\tsome\t 12\n2\tblank\t\n3\tword\tmany\n");
    WriteTable("BanName2.txt", "tid\tname\n1\tXYZ\n");
    EXPECT_EQ(GameValue("some"), 12);
    // A blank value, a word and an unknown alias all give -1, but the log line below may appear
    // just once for the three.
    for (const char* key : {"blank", "word", "missing"}) EXPECT_EQ(GameValue(key), -1) << key;
    EXPECT_EQ(mLog.Count("is not a number"), 1);
    // A banned word counts anywhere inside a name and is matched by case, so abcXYZ is refused
    // while abcxyz passes.
    EXPECT_FALSE(Tables().IsAvailableName("abcXYZ"));
    EXPECT_TRUE(mLog.Has("BanName2 : abcXYZ") && Tables().IsAvailableName("abcxyz"));
}

TEST_F(StaticTableTest, ARaggedTableStaysEmptyForTheRun) {
    WriteTable("GameValue.txt", "tid\talias\tvalue\n1\tsome\n");
    EXPECT_EQ(GameValue("some"), -1);
    EXPECT_TRUE(mLog.Has("@@ Cannot Parse : "));
    // This text is well formed, yet the lookup still gives -1: the failed load is remembered and
    // not tried again.
    WriteTable("GameValue.txt", "tid\talias\tvalue\n1\tsome\t1\n");
    EXPECT_EQ(GameValue("some"), -1);
}

TEST_F(StaticTableTest, AMissingResourcePathIsExplained) {
    Boot();
    // The check fails until the lookup by string has run, then succeeds for the same number, so
    // the order of these calls matters.
    EXPECT_FALSE(Tables().CheckResPathTemplateByInt(10001030));
    const auto* row = Tables().GetResPathTemplateByStr("effect_summon_player");
    ASSERT_TRUE(row);
    EXPECT_TRUE(Tables().CheckResPathTemplateByInt(10001030));
    EXPECT_FALSE(Tables().GetResPathTemplateByInt(1234567));
    // The message takes its numbers from the last five digits of the TID: 1234567 gives champion
    // 345 and skin 67.
    EXPECT_TRUE(mLog.Has("ResPath가 없습니다.\n345번 챔피언의 67번 스킨 평타가 없습니다\naiResPathTID : 1234567"));
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 1);
}

TEST_F(StaticTableTest, InGameCopiesHoldOnlyWhatTheyAreGiven) {
    uInternalData& copies = StaticTable::InstanceIngame();
    EXPECT_EQ(copies.GetTemplateCnt<uGameValue>(), 0);
    copies.ReloadIngameData<uGameValue>("tid\talias\tvalue\n1\tsome\t1\n");
    copies.ClearIngameData<uGameValue>();
    EXPECT_TRUE(copies.GetTemplateBy_Alias<uGameValue>("some"));
    // Text given to the in-game copies does not reach the table that GameValue reads.
    EXPECT_EQ(GameValue("some"), -1);
}

struct Hit : uCreationTemplate<Hit> {
    void ClearReturn() override { ReturnClassPool(); }
    int damage = -1009;
    FIELDS(damage);
};

struct Blow {
    std::vector<std::shared_ptr<Hit>> hits;
    FIELDS(hits);
};

TEST(JsonParser, NestedRecordsComeFromTheirPoolUntilItIsCleared) {
    // Taking a record and returning it leaves a known object in the pool, which the first nested
    // record must then reuse.
    const auto used = uJsonParser::GetJsonClass<Hit>();
    used->ClearReturn();
    const auto blow = uJsonParser::Deserialize<Blow>(R"({"hits":[{"damage":3},{}]})");
    EXPECT_EQ(blow->hits.at(0), used);
    // The second element names no damage, so the member's default stands.
    EXPECT_EQ(blow->hits.at(1)->damage, -1009);

    used->ClearReturn();
    uJsonParser::Clear();
    // The blow still holds the first record, so its address cannot be handed out again and a
    // different pointer proves a new object.
    EXPECT_NE(uJsonParser::Deserialize<Hit>("{}"), used);
    EXPECT_FALSE(uJsonParser::Deserialize<Hit>(" "));
    EXPECT_THROW(uJsonParser::Deserialize<Hit>("{} 1"), JsonError);
}

}  // namespace
