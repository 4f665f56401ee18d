/*
 * Drives the web client through whole exchanges and checks what goes out, which handlers and
 * tickets hear the reply, and which box the player gets. Most tests order the server's next
 * replies from mStandIn, send through Web(), step the game until the ticket settles, and then read
 * mCalls, mLog and the box. The replies must be ordered before the game is stepped, because an
 * order is used up by the requests it meets. Where headers or links matter, the connecting info
 * points the client at a real socket server, which must be served before Connect().
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>
#include <mutex>
#include <thread>

#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "net/records/cdn_records.h"
#include "net/records/session_header.h"
#include "net/records/web_records.h"
#include "net/web/kept_requests.h"
#include "net/web/session_crypto.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/md5.h"
#include "platform/ui/label.h"
#include "shop/product_manager.h"
#include "tests/support/online_test.h"
#include "tests/support/scripted_host.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

class WebClient : public OnlineTest {
protected:
    // Connects without signing in; a test that needs a session or a player's id sets it up itself.
    WebClient() { Connect(); }

    /// Whether one line of the box's text, as it is laid out in the box, holds the whole of this text.
    static bool BoxLineHolds(std::string_view text) {
        if (!Box()) return false;
        const TextLayout& layout = Box()->Object()->FindBelow("Caption")->GetComponent<Label>()->Layout();
        return std::ranges::any_of(layout.Lines(), [&](const TextLayout::Line& line) {
            std::string shown;
            // Each letter gives exactly one character, with '?' for whatever is outside ASCII, so
            // only ASCII text can be looked for reliably.
            for (const TextLayout::Letter& letter : layout.Letters(line))
                shown += letter.glyph < 0x80 ? static_cast<char>(letter.glyph) : '?';
            return shown.find(text) != std::string::npos;
        });
    }

    /// Notes its label whenever it is called.
    sMGR_Web::OnWebHandler Noting(std::string label) {
        // The label is captured by value because the handler outlives this call; mCalls belongs to
        // the fixture, so handlers must not run after the test.
        return [this, label](const std::string&) { mCalls.push_back(label); };
    }
    // Exactly one of the two words should be noted for a settled ticket, and none while it is
    // pending, which is how tests tell a retry from an end.
    WebTicket Watch(const WebTicket& ticket) {
        return ticket.OnAnswer(Noting("answer")).OnFailure([this] { mCalls.push_back("failure"); });
    }
    void AwaitRetryBox() {
        ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_07"); }, 11));
    }

    std::vector<std::string> mCalls;
};

// The parameters are taken by value so that they live in the coroutine's frame: the caller's loop
// variable is overwritten while this still waits. The awaited value is true for an answer and
// false for a failure.
Routine CoNoteResult(WebTicket ticket, std::shared_ptr<std::vector<bool>> results) {
    results->push_back(co_await ticket);
}

TEST_F(WebClient, RequestsLeaveOneAtATimeAndEachTicketGetsItsOwnReply) {
    // The first reply is the slow one. If the requests left together, the replies to b and c would
    // overtake it and the order of mCalls would change.
    mStandIn.Order({.on = "RankingListReq", .body = R"({"retCode":0,"data":{"prevStatus":1}})", .delayMs = 200});
    mStandIn.Order({.on = "RankingListReq", .retCode = 99});
    mStandIn.Order({.on = "RankingListReq", .body = R"({"retCode":0,"data":{"prevStatus":3}})"});
    const auto results = std::make_shared<std::vector<bool>>();
    WebTicket ticket;
    for (const std::string label : {"a", "b", "c"}) {
        ticket = Web()
                     ->request_RANKING_LIST(false, 0, 9)
                     .OnAnswer([this, label](const std::string& json) { mCalls.push_back(label + json); })
                     .OnFailure([this, label] { mCalls.push_back(label + " failed"); });
        Start(CoNoteResult(ticket, results));
    }
    Step(5);
    // At most one and not exactly one, since after five steps the first request may not have
    // reached the server yet.
    EXPECT_LE(mStandIn.Requests("Ranking").size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return results->size() == 3; }));

    EXPECT_THAT(*results, ElementsAre(true, false, true));
    EXPECT_THAT(mCalls, ElementsAre(R"(a{"prevStatus":1})", "b failed", R"(c{"prevStatus":3})"));
    // The indexes count up from 1 in the order of the calls, so the three bodies carry 1, 2 and 3.
    for (int index = 1; const SeenRequest& seen : mStandIn.Requests("Ranking"))
        EXPECT_EQ(FromJson<RankingListReq>(seen.body).pIndex, index++);
    EXPECT_FALSE(mLog.Has("Can not found CallbackHandler"));
}

TEST_F(WebClient, OperationsFillTheirRecords) {
    const auto web = Web();
    // Every request is refused with a code, so none of them depends on what the server knows of
    // cards or players.
    mStandIn.Order({.on = "/controller/", .times = Fault::kAlways, .retCode = 99});
    web->request_CARD_LIST();
    // Set after the first call but before any step. The first body still says null, so a request
    // takes the player's id when it is made and not when it leaves.
    sMGRPlayer::Instance()->SetVID("v");
    web->request_COREHASH();
    web->request_EVENT_CARD_CRAFT(5);
    web->request_CARD_CRAFT(1, 2);
    web->request_SHARE_REWARD();
    // Waiting for the last one is enough: requests leave in order, so the five before it are done
    // by then.
    Finish(web->request_BUILD_DECK(1, 2, "d", std::vector{3}, std::nullopt));

    std::vector<std::string> bodies;
    for (const SeenRequest& seen : mStandIn.Requests("/controller/")) bodies.push_back(seen.body);
    EXPECT_THAT(
        bodies,
        ElementsAre(
            R"({"pIndex":1,"vid":null})", R"({"pIndex":2,"majorVersion":"1.0"})", R"({"pIndex":3,"vid":"v"})",
            R"({"pIndex":4,"vid":"v","targetCardId":2,"srcCardId":1})", R"({"pIndex":5,"vid":"v","content_type":1})",
            R"({"pIndex":6,"vid":"v","champType":1,"deckIndex":2,"deckName":"d","addCardList":[3],"removeCardList":null})"));
}

TEST_F(WebClient, TheLoginFillsThePlayerBeforeItsHandlersRun) {
    const auto player = sMGRPlayer::Instance();
    mStandIn.ArrangeNewAccounts(R"({"gem":77})");
    player->SetServiceId("device");
    // The handler reads the id while it runs. An id that was filled in only afterwards would be
    // noted as empty text.
    Web()->AddHandler("LoginReq", [&](const std::string&) { mCalls.push_back(OrEmpty(player->VID())); });
    ASSERT_TRUE(Finish(Web()->request_LOGIN()));
    EXPECT_THAT(mCalls, ElementsAre(testing::Not("")));
    EXPECT_EQ(sMGRProduct::Instance()->UserGem(), 77);
    EXPECT_LT(player->BlockTime(), Clock::LocalNow());
    EXPECT_TRUE(Finish(Web()->request_LOBBY_INFO()));

    // Feeds a reply in without the network. The ending after the dot is cut from the name, so the
    // LoginReq handler runs; 30 minutes left become a block time 30 * 60 = 1800 seconds from now,
    // give or take the second that the test may lose.
    Web()->EventWebParser("LoginReq.php", R"({"vid":"blocked","block_leftmin":30})");
    EXPECT_NEAR(player->BlockTime() - Clock::LocalNow(), 1800, 1);

    mStandIn.Order({.on = "LoginReq", .body = R"({"retCode":0,"data":null})"});
    EXPECT_TRUE(Finish(Web()->request_LOGIN()));
    // The reply without data leaves the id alone, so the third note repeats the second.
    EXPECT_THAT(mCalls, ElementsAre(testing::_, "blocked", "blocked"));
}

TEST_F(WebClient, AReplyThatIsNotTheRecordOfItsRequestIsAnsweredByNobodyAndAskedForAgain) {
    const auto player = sMGRPlayer::Instance();
    player->SetServiceId("device");
    Web()->AddHandler("LoginReq", Noting("handler"));
    // A sign-in names an account; what another request would answer, or data that is no record, is no sign-in. (No
    // data at all is an empty reply, which the title answers with a box of its own.)
    const char* replies[] = {
        R"({"retCode":0,"data":{"coreHash":"0123456789abcdef0123456789abcdef"}})",
        R"({"retCode":0,"data":"x"})",
        R"({"retCode":0,"data":"[1]"})",
        R"({"retCode":0,"data":[1]})",
        R"({"retCode":0,"data":{"vid":""}})",
        R"({"retCode":0,"data":{"vid":"v","curr_gem":"many"}})",
        R"({"retCode":0,"data":{"vid":{"id":"v"}}})",
    };
    // One ticket lives through all the bad replies; nothing may settle it until a proper sign-in
    // arrives.
    const WebTicket ticket = Watch(Web()->request_LOGIN());
    for (const char* reply : replies) {
        mLog.Clear();
        mStandIn.Order({.on = "LoginReq", .body = reply});
        // From the second round on this accepts the retry box of the round before and sends the
        // request again. The reply is ordered first, so that the resend meets it.
        PressOk();
        // Long enough for the reply to be read and logged, while the retry box is still to come.
        StepSeconds(9.5);
        EXPECT_TRUE(mLog.Has("[NET-ERROR] Packet Deserialize ERROR-THROW the reply to LoginReq")) << reply;
        AwaitRetryBox();
        // Nothing of a refused record may be applied. The sixth reply has a usable vid beside a
        // gem count that is text, and even that vid must not reach the player.
        EXPECT_EQ(player->VID(), std::nullopt) << reply;
        EXPECT_EQ(sMGRProduct::Instance()->UserGem(), 0) << reply;
    }
    EXPECT_TRUE(mCalls.empty());
    mStandIn.ArrangeNewAccounts(R"({"gem":77})");
    PressOk();
    EXPECT_TRUE(Finish(ticket));
    // The handler runs before the ticket's own callback, and each runs once although the request
    // went out eight times.
    EXPECT_THAT(mCalls, ElementsAre("handler", "answer"));
    EXPECT_THAT(OrEmpty(player->VID()), testing::Not(""));
    EXPECT_EQ(sMGRProduct::Instance()->UserGem(), 77);
    EXPECT_EQ(mStandIn.Requests("LoginReq").size(), std::size(replies) + 1);

    // A record that needs no field may come as nothing at all.
    for (const char* reply : {R"({"retCode":0})", R"({"retCode":0,"data":null})", R"({"retCode":0,"data":{}})"}) {
        mStandIn.Order({.on = "OAuthSignReq", .body = reply});
        EXPECT_TRUE(Finish(Web()->request_OAUTHSIGN())) << reply;
    }
}

TEST_F(WebClient, TheReplyOfAnotherRequestLeavesTheBalancesAsTheServerLastSaidThem) {
    mStandIn.ArrangeNewAccounts(R"({"gem":77,"gp":500})");
    sMGRPlayer::Instance()->SetServiceId("device");
    ASSERT_TRUE(Finish(Web()->request_LOGIN()));
    const auto products = sMGRProduct::Instance();
    // The balances must differ from 0 beforehand, or a record without balances that was applied by
    // mistake would go unnoticed.
    ASSERT_EQ(products->UserGem(), 77);
    Web()->AddHandler("LobbyInfoReq", Noting("handler"));

    mStandIn.Order({.on = "LobbyInfoReq", .body = R"({"retCode":0,"data":{"coreHash":"0123456789abcdef"}})"});
    const WebTicket ticket = Watch(Web()->request_LOBBY_INFO());
    AwaitRetryBox();
    EXPECT_TRUE(mCalls.empty());
    EXPECT_EQ(products->UserGem(), 77);
    EXPECT_EQ(products->UserGP(), 500);
    PressOk();
    EXPECT_TRUE(Finish(ticket));
    EXPECT_THAT(mCalls, ElementsAre("handler", "answer"));
    EXPECT_EQ(products->UserGem(), 77);
    EXPECT_EQ(mStandIn.Requests("LobbyInfoReq").size(), 2u);
}

TEST_F(WebClient, AHugeReplyIsHandedOnWholeButLoggedInPart) {
    // 200 << 10 is 204,800 characters. Eight such replies come to more than 1.6 million, above the
    // bound of 1 << 20 (1,048,576) below, so a log that kept them whole would fail the test.
    const std::string padding(200 << 10, 'x');
    const std::string data = R"({"prevStatus":1,"padding":")" + padding + R"("})";
    std::vector<size_t> sizes;
    Web()->AddHandler("RankingListReq", [&](const std::string& json) { sizes.push_back(json.size()); });
    for (int reply = 0; reply < 8; ++reply) {
        mStandIn.Order({.on = "RankingListReq", .body = R"({"retCode":0,"data":)" + data + "}"});
        ASSERT_TRUE(Finish(Web()->request_RANKING_LIST(false, 0, 9)));
    }
    // Handlers get the text of the data member without its envelope, and at its full length.
    EXPECT_THAT(sizes, testing::Each(data.size()));
    size_t logged = 0;
    for (const LogLine& line : EngineLog::Recent()) logged += line.text.size();
    EXPECT_LT(logged, 1u << 20) << "the log keeps what it shows of each reply";
    EXPECT_TRUE(mLog.Has(R"([Web Recv] /RankingListReq Phasing Class: {"prevStatus":1,"padding":"xxx)"));
}

TEST_F(WebClient, HandlersRunInOrderAndMayChangeTheChain) {
    const auto second = Noting("second");
    sMGR_Web::OnWebHandler first;
    // Removes itself from the chain while the chain is running. The capture is by reference, since
    // the handler has to name itself; the entry after it must still get its turn.
    first = [&](const std::string&) {
        mCalls.push_back("first");
        Web()->DeleteHandler("MailListReq", first);
    };
    Web()->AddHandler("MailListReq", first);
    Web()->AddHandler("MailListReq", second);
    Web()->AddHandler("MockUpReq", Noting("mock-up"));
    Web()->AddHandler("Other", Noting("unknown"));
    // The plain name runs first and then second. The name with dots finds the same chain, in which
    // only second is left. The handlers under the other two names are not run at all.
    for (const char* name : {"MailListReq", "MailListReq.x.y", "MockUpReq", "Other"}) Web()->EventWebParser(name, "{}");
    Web()->DeleteHandler("MailListReq", second);
    Web()->EventWebParser("MailListReq", "{}");

    EXPECT_THAT(mCalls, ElementsAre("first", "second", "second"));
    EXPECT_EQ(mLog.Count("Can not found CallbackHandler"), 1);
}

TEST_F(WebClient, AHandlerThatThrowsFailsTheRequestWithoutAResend) {
    ExpectExceptions(1);
    Web()->AddHandler("CoreHashReq", [](const std::string&) { throw std::runtime_error("bad reply"); });
    // The ticket is settled as failed by the exception in the handler, although the server's reply
    // was good.
    const WebTicket ticket = Watch(Web()->request_COREHASH());
    EXPECT_FALSE(Finish(ticket));
    // A later request still gets its answer, so the exception does not block the queue.
    EXPECT_TRUE(Finish(Web()->request_VERSION()));
    // A callback added to a ticket that has already failed runs at once; no step lies between this
    // and the check.
    ticket.OnFailure([this] { mCalls.push_back("late"); });

    EXPECT_THAT(mCalls, ElementsAre("failure", "late"));
    EXPECT_EQ(mStandIn.Requests("CoreHashReq").size(), 1u);
}

TEST_F(WebClient, RepliesThatAreNoAnswerEndInTheRetryBox) {
    // The faults name no request, so each meets whichever comes next, here the same request sent
    // again and again. The text beside each is the log line that tells this failure from the
    // others.
    const std::pair<Fault, const char*> cases[] = {
        {{.cut = true}, "[WEB ERROR]"},
        {{.garbled = true}, "Packet Deserialize ERROR-THROW"},
        {{.empty = true}, "recieve webObj is null"},
        // Data that is not the request's record, or whose field is not of its kind.
        {{.body = R"({"retCode":0,"data":"x"})"}, "the reply to CoreHashReq is not its record"},
        {{.body = R"({"retCode":0,"data":{"coreHash":[1]}})"}, "the reply to CoreHashReq is not its record"},
        {{.status = 502, .body = R"({"message":"bad gateway"})"}, "[WEB ERROR]"},
        // JSON whose end is far off, declared and not.
        {{.blanks = 137 << 20}, "The reply is larger than 4194304 bytes"},
        {{.noLength = true, .blanks = Fault::kAlways}, "The reply is larger than 4194304 bytes"},
    };
    const WebTicket ticket = Watch(Web()->request_COREHASH());
    for (const auto& [fault, line] : cases) {
        mLog.Clear();
        mStandIn.Order(fault);
        PressOk();
        StepSeconds(9.5);
        EXPECT_TRUE(mLog.Has(line)) << line;
        // The failure is already logged but the player sees no box yet; it appears only after a
        // longer wait.
        EXPECT_EQ(BoxText(), "");
        AwaitRetryBox();
    }
    EXPECT_TRUE(ticket.IsPending());
    PressOk();
    EXPECT_TRUE(Finish(ticket));
    EXPECT_THAT(mCalls, ElementsAre("answer"));
    // A resend takes a new index. The eight faults use up 1 to 8, so the request that is answered
    // carries 9.
    EXPECT_EQ(FromJson<CoreHashReq>(mStandIn.Requests("CoreHashReq").back().body).pIndex, std::ssize(cases) + 1);
}

TEST_F(WebClient, ALateReplyIsDroppedAndADestroyedBoxResends) {
    Web()->AddHandler("CoreHashReq", Noting("handler"));
    mStandIn.Order({.on = "CoreHashReq", .hold = true});
    const WebTicket ticket = Web()->request_COREHASH();
    // The request must have reached the server before time is sped up, or there would be no late
    // reply to drop.
    ASSERT_TRUE(StepUntil([this] { return !mStandIn.Requests("CoreHashReq").empty(); }));
    // Game time runs fifty times faster, so the client gives up quickly while the server still
    // holds the reply.
    Time::SetScale(50);
    AwaitRetryBox();
    Time::SetScale(1);
    // Lets go of the held reply; the steps after it give that reply the chance to arrive. The
    // client has given the request up by then, so no handler may run.
    mStandIn.ClearFaults();
    Step(10);
    EXPECT_TRUE(mCalls.empty());

    // A box that goes away without a press counts as a retry. Otherwise the ticket would stay
    // pending for good and hold up the queue.
    Box()->Object()->Destroy();
    EXPECT_TRUE(Finish(ticket));
    EXPECT_THAT(mCalls, ElementsAre("handler"));
}

TEST_F(WebClient, AnErrorStatusWithACodeIsAnErrorReply) {
    ClearTableCache();
    // What counts is the code in the body, not the status: this 400 fails the ticket at once,
    // whereas a 502 whose body has no code leads to the retry box.
    mStandIn.Order({.status = 400, .body = R"({"retCode":10002,"errMsg":"why"})"});
    const WebTicket ticket = Web()->request_COREHASH();
    EXPECT_FALSE(Finish(ticket));
    EXPECT_EQ(ticket.ReturnCode(), 10002);
    EXPECT_TRUE(mLog.Has("[RETURN-CODE] CoreHashReq NOT SUCCESS: 10002Server ErrorMsg : why"));
    // Without the error table no code is known, and the box only says so.
    EXPECT_EQ(BoxText(), Format(LocalText("guide_error_unknown"), 10002));
}

TEST_F(WebClient, AnOutdatedClientIsSentToTheStoreEvenWithoutTables) {
    ClearTableCache();
    mStandIn.Order({.retCode = 10001});
    Finish(Web()->request_COREHASH());
    EXPECT_EQ(BoxText(), LocalText("guide_error_10001"));
    // The store is opened and the game quits only once the box is accepted.
    PressOk();
    EXPECT_TRUE(mLog.Has("Browser: opening " + Settings::Get("StorePageUrl")));
    EXPECT_TRUE(App::IsQuitting());
}

// What the player must see and what must follow when the server answers with this code.
struct ErrorCase {
    int code;
    // When false, the text still has to be on the screen, but not in a box.
    bool isBox;
    bool quits = false;
    bool leavesForTitle = false;
};

class WebErrors : public WebClient, public testing::WithParamInterface<ErrorCase> {};

TEST_P(WebErrors, ActAsTheirRowSays) {
    const ErrorCase& error = GetParam();
    // A title scene with nothing but its base object is enough here, as only the name of the
    // current scene is checked.
    AddResources({{"scenes/sc_title.xml", R"(<scene><object name="sc_title"><uBaseScene/></object></scene>)"}});
    Web()->AddHandler("ProfileReq", Noting("handler"));
    mStandIn.Order({.retCode = error.code});
    Finish(Watch(Web()->request_PROFILE()));
    Step(5);

    const std::string text = LocalText(Format("guide_error_{0}", error.code));
    // An error code goes to the ticket alone; the handler registered for the request does not hear
    // of it.
    EXPECT_THAT(mCalls, ElementsAre("failure"));
    EXPECT_EQ(BoxText(), error.isBox ? text : "");
    EXPECT_TRUE(IsTextShown(text));
    PressOk();
    // Checked straight after the press, while the change of scene is given three more seconds.
    EXPECT_EQ(App::IsQuitting(), error.quits);
    StepSeconds(3);
    EXPECT_EQ(Scenes::CurrentName() == "sc_title", error.leavesForTitle);
}

// Each row reads code, box, quits, leaves for the title. So 10005 shows a box and then quits,
// 10006 shows a box and then goes to the title, and 10004 shows its text without a box and does
// nothing more.
INSTANTIATE_TEST_SUITE_P(, WebErrors,
                         testing::Values(ErrorCase{11008, true}, ErrorCase{10002, true, false, true},
                                         ErrorCase{10005, true, true}, ErrorCase{10007, true, true},
                                         ErrorCase{10001, true, true}, ErrorCase{10006, true, false, true},
                                         ErrorCase{10009, true}, ErrorCase{11001, false}, ErrorCase{10004, false}));

TEST_F(WebClient, ACodeWithoutARowGetsABoxWithItsNumberAndOnlyTheHarmlessActionOfTheNearestRow) {
    AddResources({{"scenes/sc_title.xml", R"(<scene><object name="sc_title"><uBaseScene/></object></scene>)"}});
    // 77777 is nearest to 40011, which returns to the lobby by the lobby's own box; 11010 to 11009, a plain OK;
    // 10010 to 10009, which leaves the player where they are; 40003 to 40002, which leaves for the title; 30002 to
    // 30001, which signs out, so that it leaves for the title without signing out. 10000, 9999 and -1 are nearest to
    // 10001, which opens the store and quits, which none of them may do.
    // Those that leave for the title come last.
    const std::pair<int, bool> cases[] = {{77777, false}, {11010, false}, {10010, false}, {10000, false},
                                          {9999, false},  {-1, false},    {40003, true},  {30002, true}};
    // A sign-in and a purchase as well as a plain read.
    const std::function<WebTicket()> requests[] = {[] { return Web()->request_PROFILE(); },
                                                   [] { return Web()->request_LOGIN(); },
                                                   [] { return Web()->request_SHOP_BUY_PRODUCT(1, 1, ""); }};
    const auto auth = sMGRSystem::Instance()->_sAuthManger();
    // A signed-in guest makes a sign-out visible: if an unknown code took over that action from
    // its neighbour, the login type checked below would change.
    auth->SignInGuest({});
    StepSeconds(0.5);
    ASSERT_EQ(auth->LoginType(), LoginTypes::Guest);
    for (const auto& [code, leavesForTitle] : cases) {
        for (const auto& request : requests) {
            mStandIn.Order({.retCode = code});
            EXPECT_FALSE(Finish(request()));
            Step(5);
            EXPECT_EQ(BoxText(), Format(LocalText("guide_error_unknown"), code));
            EXPECT_TRUE(BoxLineHolds(Format("(error {0})", code))) << code;
            PressOk();
            StepSeconds(3);
            // Nothing in this loop leaves sc_title again, so after 40003 the name stays. A row
            // that expects false would fail if it stood behind it.
            EXPECT_EQ(Scenes::CurrentName() == "sc_title", leavesForTitle) << code;
            EXPECT_EQ(auth->LoginType(), LoginTypes::Guest) << code;
            EXPECT_FALSE(App::IsQuitting()) << code;
            // The log is not cleared between rounds, so this also covers all the rounds before.
            EXPECT_FALSE(mLog.Has("Browser: opening")) << code;
        }
    }
}

TEST_F(WebClient, TheNumberOfACodeWithoutARowIsNeverBrokenAcrossLines) {
    // The smallest int makes the longest text, "(error -2147483648)" with 19 characters, and its
    // minus sign is a place where a layout might break the line.
    for (const int code : {77777, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        mStandIn.Order({.retCode = code});
        EXPECT_FALSE(Finish(Web()->request_PROFILE()));
        Step(5);
        ASSERT_EQ(BoxText(), Format(LocalText("guide_error_unknown"), code));
        EXPECT_TRUE(BoxLineHolds(Format("(error {0})", code))) << code;
        PressOk();
        Step(5);
    }
}

TEST_F(WebClient, SecretsAreSentButNotLogged) {
    // These two refusals are used up by the login and the purchase, so the room reply ordered next
    // reaches the third request. The order of the calls below has to match.
    mStandIn.Order({.times = 2, .retCode = 99});
    mStandIn.Order({.body = R"({"retCode":0,"data":{"rooms":[{"matchKey":"secret-key"}]}})"});
    std::string reply;
    sMGRPlayer::Instance()->SetServiceId("secret-device");
    Web()->request_LOGIN();
    Web()->request_SHOP_BUY_PRODUCT(1, 1, R"({"a":"secret-receipt"})");
    Finish(Web()->request_JOIN_ROOM(1, 1).OnAnswer([&](const std::string& json) { reply = json; }));

    // This and the next check show that the secrets really went both ways; without them a log free
    // of secrets would prove nothing.
    EXPECT_THAT(reply, HasSubstr("secret-key"));
    EXPECT_THAT(mStandIn.Requests("ShopBuy").at(0).body, HasSubstr("secret-receipt"));
    EXPECT_EQ(FromJson<LoginReq>(mStandIn.Requests("LoginReq").at(0).body).appId, Settings::Get("ApplicationKey"));
    EXPECT_TRUE(mLog.Has(R"("idToken":"***")"));
    EXPECT_TRUE(mLog.Has(R"("deviceId":"***")"));
    // All three values begin with this, so one check covers the device id, the receipt and the
    // match key.
    EXPECT_FALSE(mLog.Has("secret-"));
    EXPECT_FALSE(mLog.Has(Settings::Get("ApplicationKey")));
}

TEST_F(WebClient, RequestsShowTheSessionOfTheLoginUntilTheClientStartsAfresh) {
    LogIn();
    EXPECT_TRUE(Finish(Web()->request_CARD_LIST()));
    EXPECT_TRUE(Finish(Web()->request_MY_STATUS()));

    // Clearing and connecting again drops the session, though the player's id was not reset here.
    // The server then refuses the card list with 10003.
    Web()->Clear_Web();
    Connect();
    EXPECT_FALSE(Finish(Web()->request_CARD_LIST()));
    EXPECT_TRUE(mLog.Has("CardListReq NOT SUCCESS: 10003"));
    EXPECT_FALSE(mLog.Has("Bearer"));
}

TEST_F(WebClient, ClearingKeepsTheQueueForTheNextStart) {
    Web()->Clear_Web();
    const WebTicket ticket = Web()->request_COREHASH();
    Step(5);
    // A request made while the client is cleared waits in the queue and does not leave.
    EXPECT_TRUE(mStandIn.Requests("CoreHashReq").empty());
    Connect();
    // The second start must neither lose the waiting request nor send it twice.
    Connect();
    EXPECT_TRUE(Finish(ticket));
    EXPECT_EQ(mStandIn.Requests("CoreHashReq").size(), 1u);
}

/// A web API that keeps no replies, and names no session until it is told to. It notes what each request shows.
class PlainWebApi {
public:
    using Heard = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // Listens on the loopback address only. Port 0 lets the system choose a free port, which
    // getsockname then reads back for Url().
    PlainWebApi() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        // Each call returns 0 on success, so the chain goes on in order and stops at the first
        // that fails.
        if (bind(mSocket, plain, size) || listen(mSocket, 4) || getsockname(mSocket, plain, &size))
            throw std::runtime_error("cannot listen");
        mPort = ntohs(address.sin_port);
        // Started last and in the body, when the members declared after mThread, which Serve uses,
        // exist as well.
        mThread = std::thread([this] { Serve(); });
    }
    ~PlainWebApi() {
        shutdown(mSocket, SHUT_RDWR);  // Ends the wait for the next caller.
        // The join comes before the close because Serve uses mSocket until it returns.
        mThread.join();
        close(mSocket);
    }
    PlainWebApi(const PlainWebApi&) = delete;
    PlainWebApi& operator=(const PlainWebApi&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    /// In the replies to the logins from now on.
    void NameSession(std::string session) {
        // Serve reads the session on its own thread.
        const std::lock_guard lock(mMutex);
        mSession = std::move(session);
    }
    /// Each request since the last call, with the headers that it showed beyond the transport's own.
    Heard TakeHeard() {
        const std::lock_guard lock(mMutex);
        // Leaves an empty list behind, so the next call gives only what came after this one.
        return std::exchange(mHeard, {});
    }

private:
    // Takes one caller at a time and one request per link. It ends when accept fails, which the
    // destructor brings about.
    void Serve() {
        // The link is closed in the loop's header, so that the continue below closes it too.
        for (int link; (link = accept(mSocket, nullptr, nullptr)) >= 0; close(link)) {
            std::string bytes;
            size_t headEnd = std::string::npos, length = 0;
            char buffer[4096];
            // Reads until the head, its blank line of 4 bytes and the body are there: a head of
            // 100 bytes with a length of 20 needs 124. The starting value of got only lets the
            // loop begin; 0 or less means that the caller has gone or failed.
            for (ssize_t got = 1; got > 0 && (headEnd == std::string::npos || bytes.size() < headEnd + 4 + length);) {
                got = recv(link, buffer, sizeof buffer, 0);
                if (got > 0) bytes.append(buffer, static_cast<size_t>(got));
                if (headEnd == std::string::npos && (headEnd = bytes.find("\r\n\r\n")) != std::string::npos) {
                    // Header names may come in any case, so the search is made in lower case. The
                    // name with its colon is 15 characters long, and stoul skips the blank after
                    // it.
                    const size_t at = ToLower(bytes.substr(0, headEnd)).find("content-length:");
                    length = at == std::string::npos ? 0 : std::stoul(bytes.substr(at + 15));
                }
            }
            // The caller hung up before its head was complete, so there is nothing to note or
            // answer.
            if (headEnd == std::string::npos) continue;
            std::vector<std::string> lines = Split(bytes.substr(0, headEnd), '\n');
            const std::string target = Split(lines.front(), ' ').at(1);
            std::vector<std::string> shown;
            for (const std::string& raw : std::span(lines).subspan(1)) {
                // The split at '\n' leaves a '\r' at the end of each line, which would spoil the
                // comparison of whole headers.
                const std::string line(Trim(raw));
                const std::string name = line.substr(0, line.find(':'));
                if (name != "Host" && name != "Accept" && name != "Content-Length") shown.push_back(line);
            }
            // A sign-in names an account.
            const std::string name = target.substr(target.rfind('/') + 1),
                              body = name == "LoginReq" ? R"({"retCode":0,"data":{"vid":"v"}})"
                                                        : R"({"retCode":0,"data":{}})";
            std::string reply = Format(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {0}\r\n"
                "Connection: close\r\n",
                body.size());
            {
                // The request is noted before the reply is sent, so a test whose request has
                // finished is sure to find it in TakeHeard().
                const std::lock_guard lock(mMutex);
                mHeard.emplace_back(name, std::move(shown));
                if (name == "LoginReq" && !mSession.empty()) reply += Format("{0}: {1}\r\n", kSessionHeader, mSession);
            }
            reply += "\r\n" + body;
            // With this flag, a caller that has already hung up causes an error return and not a
            // signal that would end the test program.
            send(link, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int mPort = 0;
    std::thread mThread;
    std::mutex mMutex;
    std::string mSession;
    Heard mHeard;
};

class WebWire : public OnlineTest {
protected:
    WebWire() {
        ConnectingInfo info;
        // mApi is a member, so it is listening before this body runs. The file with its address
        // must be served before Connect() reads it.
        info.wu = mApi.Url();
        mStandIn.Serve("cni_", ConnectingInfoFile(info));
        Connect();
    }

    PlainWebApi mApi;
};

TEST_F(WebWire, TheKeyGoesWithTheSessionAndANewSignInShowsNeither) {
    // The only header besides the transport's own when there is neither a session nor a key.
    const auto plain = ElementsAre("Content-Type: application/json");
    Finish(Web()->request_COREHASH());
    Finish(Web()->request_LOGIN());
    Finish(Web()->request_CARD_LIST());
    EXPECT_THAT(mApi.TakeHeard(),
                ElementsAre(Pair("CoreHashReq", plain), Pair("LoginReq", plain), Pair("CardListReq", plain)));

    // The login that follows still goes out plain, since the session arrives with its reply. Only
    // the card list after it shows both the session and a key.
    mApi.NameSession("ann's");
    Finish(Web()->request_LOGIN());
    Finish(Web()->request_CARD_LIST());
    EXPECT_THAT(mApi.TakeHeard(),
                ElementsAre(Pair("LoginReq", plain),
                            Pair("CardListReq",
                                 UnorderedElementsAre("Content-Type: application/json", "Authorization: Bearer ann's",
                                                      StartsWith("Idempotency-Key: ")))));

    // As the title starts again, after a log-out or a lost session, maybe to sign in to another account.
    mApi.NameSession("");
    // Starting again must drop the session at once: the core hash and the login after it would
    // otherwise still carry the earlier account's.
    Connect();
    Finish(Web()->request_COREHASH());
    Finish(Web()->request_LOGIN());
    EXPECT_THAT(mApi.TakeHeard(), ElementsAre(Pair("CoreHashReq", plain), Pair("LoginReq", plain)));
}

TEST_F(WebClient, AKeptSaveGoesOutOnceAfterTheLoginAndAFileThatLostItsKeyNotAtAll) {
    LogIn();
    const WebText vid = sMGRPlayer::Instance()->VID();
    // The stand-in refuses this save, as it may refuse a save kept from long ago; a file spoilt on disk may still be
    // JSON, and then a save without its key would go out under a new one at every login.
    const std::string save = Format(R"({{"vid":"{0}","champType":1,"deckIndex":0,"addCardList":[3]}})", OrEmpty(vid));
    // Each entry as it lies in the file, with the number of times that its save may go out over
    // three logins. The doubled braces are plain braces to Format.
    const std::pair<std::string, size_t> cases[] = {
        {Format(R"({{"key":"an.earlier.run","request":{0}}})", save), 1},
        {Format(R"({{"request":{0}}})", save), 0},
        {Format(R"({{"key":"","request":{0}}})", save), 0},
    };
    for (const auto& [entry, sends] : cases) {
        ASSERT_TRUE(Files::Write(KeptRequests::File(), "[" + entry + "]"));
        // The count below must cover this entry alone.
        mStandIn.ForgetRequests();
        // Several logins, because a refused save has to leave the file as well: if it stayed, the
        // first entry would be sent three times and not once.
        for (int login = 0; login < 3; ++login) {
            ASSERT_TRUE(Finish(Web()->request_LOGIN()));
            // Requests leave one at a time, so once this one is done, a save that was queued
            // before it has been sent too.
            Finish(Web()->request_CARD_LIST());
        }
        EXPECT_EQ(mStandIn.Requests("BuildDeckReq").size(), sends) << entry;
        EXPECT_TRUE(KeptRequests::Of(vid).empty()) << entry;
    }
}

TEST(SessionCrypto, SumsAndCombines) {
    MockUpReq request;
    request.pIndex = 4;
    request.mock_up_value = "x";
    EXPECT_EQ(SessionCrypto::MD5Buffer("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The index is 4, yet the summed text is only the key, a bar and the JSON without pIndex. The
    // second version adds another bar and the second key.
    EXPECT_EQ(SessionCrypto::SendSumV1(request, "k"), Md5Hex(R"(k|{"mock_up_value":"x"})"));
    EXPECT_EQ(SessionCrypto::SendSumV2(request, "k", "l"), Md5Hex(R"(k|{"mock_up_value":"x"}|l)"));
    // Works on whole characters and stops with the shorter text: a and b with a blank (0x20) give
    // A and B, U+AC00 with 1 gives U+AC01, and the last two letters have no partner and are
    // dropped.
    EXPECT_EQ(SessionCrypto::StringXORCalculater("ab가de", "  \x01"), "AB각");
}

}  // namespace

// Built on the plain fixture, so that the first Connect() already finds the scripted host.
TEST_F(OnlineTest, AReplyThatIsNotItsRequestsOnAKeptLinkGoesOnceMoreOnANewOneUnderItsKey) {
    // A host that sends one reply twice puts the copy of the card list's reply on the kept link, whole before the
    // lobby's own: that is no answer to the lobby's request, which goes once more, on a new link, under its key.
    const std::string json = "Content-Type: application/json\r\n";
    const std::string cards = ScriptedReply(R"({"retCode":0,"data":{}})", json);
    const std::string lobby = ScriptedReply(R"({"retCode":0,"data":{"curr_gem":1,"curr_gp":2,"curr_lp":3}})", json);
    // One entry for each request in turn: the login, the card list, the lobby met by the stray
    // copy, and the lobby asked again.
    ScriptedHost host(
        {{ScriptedReply(R"({"retCode":0,"data":{"vid":"v"}})", json + Format("{0}: s\r\n", kSessionHeader))},
         {cards},
         {cards, false, lobby},
         {lobby}});
    ConnectingInfo info;
    info.wu = host.url;
    mStandIn.Serve("cni_", ConnectingInfoFile(info));
    Connect();
    ASSERT_TRUE(Finish(Web()->request_LOGIN()));
    ASSERT_TRUE(Finish(Web()->request_CARD_LIST()));
    EXPECT_TRUE(Finish(Web()->request_LOBBY_INFO()));
    // The login's link carried the rest, until the copy.
    EXPECT_EQ(host.requests, 4);
    // The login, the card list and the first lobby request share one link; the repeated lobby
    // request opens the second.
    EXPECT_EQ(host.links, 2);
}
