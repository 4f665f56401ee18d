// The requests that no screen sends yet: each goes out with its fields, and its reply finds no handler.
#include <functional>

#include "account/player_manager.h"
#include "net/records/web_records.h"
#include "tests/support/online_test.h"

using testing::ElementsAre;

namespace {

class UncalledRequests : public OnlineTest {
protected:
    UncalledRequests() { LogIn(); }
};

TEST_F(UncalledRequests, GoOutWithTheirFieldsAndTheirRepliesOnlyLogTheMissingHandler) {
    const struct {
        const char* name;
        std::function<WebTicket()> send;
        // The JSON text that the sent body must hold. The two list requests add nothing of their
        // own to check.
        const char* fields;
    } cases[] = {
        {"BoxUnlockReq", [] { return Web()->request_REWARD_BOX_UNLOCK(2); }, R"("index":2)"},
        {"BoxOpenNowReq", [] { return Web()->request_REWARD_BOX_OPEN_NOW(1, 30); }, R"("index":1,"use_gem":30)"},
        {"BuffListReq", [] { return Web()->request_BUFF_LIST(); }, ""},
        {"DailyPrizeMartSoldoutListReq", [] { return Web()->request_DAILY_PRIZE_SOLDOUT_LIST(); }, ""},
    };
    for (const auto& [name, send, fields] : cases) {
        SCOPED_TRACE(name);
        mStandIn.Order({.on = name, .body = R"({"retCode":0,"data":{}})"});
        // Earlier lines go, so that the log check below can only be met by this case's own
        // request.
        mLog.Clear();
        ASSERT_TRUE(Finish(send()));
        EXPECT_TRUE(mLog.Has(std::string("Can not found CallbackHandler : ") + name));
        EXPECT_FALSE(Box());

        const auto seen = mStandIn.Requests(name);
        // Exactly one request: a reply without a handler still settles the ticket and causes no
        // resend. Each case has its own name, so the count needs no reset between cases.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_THAT(seen[0].body, testing::HasSubstr(fields));
        EXPECT_EQ(FromJson<PlayerReq>(seen[0].body).vid, sMGRPlayer::Instance()->VID());
    }
}

TEST_F(UncalledRequests, TheSoldOutListNamesEveryDailyPrizeThatIsRunning) {
    const auto soldOut = [] {
        std::string answer;
        // The callback writes to a local through a reference, which is sound because Finish steps
        // until the ticket is settled.
        EXPECT_TRUE(Finish(
            Web()->request_DAILY_PRIZE_SOLDOUT_LIST().OnAnswer([&](const std::string& json) { answer = json; })));
        return FromJson<DailyPrizeMartSoldoutListAck>(answer).list.value_or(std::vector<int>{});
    };
    EXPECT_THAT(soldOut(), ElementsAre());
    // Arranged between the two calls, so the second answer shows that the list follows the running
    // programs.
    mStandIn.Arrange(R"({"prizePrograms":[{"martTid":901,"days":"1"},{"martTid":903,"days":"10"}]})");
    EXPECT_THAT(soldOut(), ElementsAre(901, 903));
}

}  // namespace
