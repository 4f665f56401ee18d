#include "net/records/web_records.h"

#include <gmock/gmock.h>

#include "net/records/cdn_records.h"

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(WebRecords, ARequestIsWrittenWholeThroughItsBase) {
    BuildDeckReq request;
    request.pIndex = 5'000'000'000;
    request.champType = 2;
    request.addCardList = {{7, 8}};

    const ReqBase& queued = request;
    EXPECT_EQ(queued.Name(), "BuildDeckReq");
    EXPECT_EQ(queued.Json(), R"({"pIndex":5000000000,"vid":null,"champType":2,"deckIndex":0,"deckName":null,)"
                             R"("addCardList":[7,8],"removeCardList":null})");
    EXPECT_EQ(ProfileReq().Json(), R"({"pIndex":0,"vid":null})");
    EXPECT_EQ(CoreHashReq().Json(), R"({"pIndex":0,"majorVersion":null})");
}

TEST(WebRecords, TheLoginCarriesTheApplicationKey) {
    SetApplicationKey("other");
    EXPECT_THAT(LoginReq().Json(), HasSubstr(R"("appId":"other","majorVersion":null,"coreHash":null)"));
}

TEST(WebRecords, AReplyKeepsNullApartFromEmptyAndIgnoresStrangeKeys) {
    const auto envelope = FromJson<AckBase>(
        R"({"retCode":0,"data":{"lv":3,"packages":[],"novel":{},"quest_list":[{"tid":9,"slotId":2}]},"errMsg":null})");
    const auto lobby = FromJson<LobbyInfoAck>(envelope.data->text);

    EXPECT_EQ(lobby.lv, 3);
    EXPECT_TRUE(lobby.packages && lobby.packages->empty());
    EXPECT_FALSE(lobby.new_packages || lobby.season_result || lobby.game_result);
    EXPECT_EQ(lobby.quest_list->at(0).tid, 9);
    EXPECT_EQ(lobby.quest_list->at(0).slotId, 2);
    EXPECT_FALSE(FromJson<AckBase>(R"({"retCode":0,"data":null})").data);
}

TEST(WebRecords, APurchaseHasOneListForEachPocket) {
    const auto ack = FromJson<ShopBuyProductAck>(R"({"added_product_pocket":[[{"added_tid":4}],[]]})");
    ASSERT_EQ(ack.added_product_pocket->size(), 2u);
    EXPECT_EQ(ack.added_product_pocket->at(0).at(0).added_tid, 4);
}

/// Whether each request that sets the balances takes a whole record of its answer, and refuses what answers another
/// request, or a record that leaves a balance out, which would show the player 0.
template <class... Requests>
void ExpectEachNeedsItsBalances(const std::vector<std::string>& aStrangers) {
    (
        [&] {
            const ReqBase::AnswerCheck check = Requests().CheckOfAnswer();
            const std::string name(Requests::kName);
            EXPECT_EQ(check(ToJson(typename Requests::Ack{})), "") << name;
            for (const std::string& stranger : aStrangers) EXPECT_NE(check(stranger), "") << name << " " << stranger;
        }(),
        ...);
}

TEST(WebRecords, AReplyThatSetsTheBalancesMustNameThem) {
    ExpectEachNeedsItsBalances<ShopBuyProductReq, DailyMartBuyReq, GemToGpReq, BoxOpenReq, FbRewardReq, MailReadReq,
                               LobbyInfoReq, AchieveRewardReq, SfgRewardReq, UpgradeCardReq, CardCraftReq,
                               EventCardCraftReq, CardActiveReq>({
        // The replies of the core hash, of a deck save and of the mail list.
        R"({"coreHash":"0123456789abcdef0123456789abcdef"})",
        R"({"champType":1,"deckIndex":0})",
        R"({"mail_list":[],"mail_cnt":0})",
        "{}",
        R"({"curr_gem":null,"curr_gp":null,"curr_lp":null,"currGem":null,"currGp":null})",
    });
    // A balance may be 0, and a reply may carry more than its record.
    EXPECT_EQ(GemToGpReq().CheckOfAnswer()(R"({"curr_gem":0,"curr_gp":0,"novel":[1]})"), "");
    EXPECT_THAT(ShopBuyProductReq().CheckOfAnswer()(R"({"curr_gem":1,"curr_gp":2})"), HasSubstr("curr_lp"));
}

TEST(WebRecords, ANameGivenTwiceIsCheckedAsItIsRead) {
    // The reader takes the last of a key given twice, so the check looks at each.
    const ReqBase::AnswerCheck check = LoginReq().CheckOfAnswer();
    EXPECT_THAT(check(R"({"vid":"v","vid":""})"), HasSubstr("names no vid"));
    EXPECT_THAT(check(R"({"vid":"v","vid":null})"), HasSubstr("names no vid"));
    EXPECT_EQ(check(R"({"vid":"","vid":"v"})"), "");
    EXPECT_EQ(check(R"({"nick":"n","vid":"v"})"), "");
}

TEST(CdnRecords, TheCoreListHoldsTheTablesOfBothSidesByKey) {
    const std::vector<HashSet> list = {
        {"Skill", "1", 1, 1}, {"Tos", "2", 1, 0}, {"Card", "3", 1, 1}, {"Card", "4", 1, 1}};
    EXPECT_THAT(CoreListOf(list),
                ElementsAre(Field(&HashSet::md5, "3"), Field(&HashSet::md5, "4"), Field(&HashSet::md5, "1")));
}
