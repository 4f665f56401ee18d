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

TEST(CdnRecords, TheCoreListHoldsTheTablesOfBothSidesByKey) {
    const std::vector<HashSet> list = {
        {"Skill", "1", 1, 1}, {"Tos", "2", 1, 0}, {"Card", "3", 1, 1}, {"Card", "4", 1, 1}};
    EXPECT_THAT(CoreListOf(list),
                ElementsAre(Field(&HashSet::md5, "3"), Field(&HashSet::md5, "4"), Field(&HashSet::md5, "1")));
}
