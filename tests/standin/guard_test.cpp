// The stand-in against callers that are not the game: a web page, another user of the machine, a flood.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <shared_mutex>
#include <sstream>
#include <thread>

#include "net/records/account_records.h"
#include "net/records/match_records.h"
#include "net/records/web_records.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "proto/packet_frame.h"
#include "proto/requests.h"
#include "standin/accounts/account.h"
#include "standin/admin/traffic.h"
#include "standin/database.h"
#include "standin/guard/new_accounts.h"
#include "standin/guard/request_head.h"
#include "standin/guard/secrets.h"
#include "standin/guard/sessions.h"
#include "standin/guard/turned_away.h"
#include "standin/guard/worker_pool.h"
#include "standin/refusal.h"
#include "tests/support/other_user.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using namespace std::chrono_literals;

constexpr int kSessionEnded = static_cast<int>(ReturnCode::NotLoggedIn);

/// A connection that sends what a test says, when it says so.
class RawLink {
public:
    explicit RawLink(const StandIn& standIn) {
        const auto port = static_cast<uint16_t>(std::stoi(standIn.Url().substr(standIn.Url().rfind(':') + 1)));
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        if (connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    ~RawLink() { close(mSocket); }
    RawLink(const RawLink&) = delete;

    bool Send(std::string_view bytes) { return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }
    /// Everything until the server closes, or what came within the patience.
    std::string Read(std::chrono::milliseconds patience = 10s) {
        std::string reply;
        const auto end = std::chrono::steady_clock::now() + patience;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd readable{mSocket, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1) return reply;
            char bytes[4096];
            const ssize_t size = recv(mSocket, bytes, sizeof bytes, 0);
            if (size <= 0) return reply;
            reply.append(bytes, size);
        }
    }
    /// Nothing has come, and the link is open.
    bool IsWaiting() {
        char byte;
        return recv(mSocket, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

private:
    int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// A link to a loopback port that has been made, or waits to be taken; -1 when even this process is out of files.
int ConnectTo(int port) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    if (link >= 0 && connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return link;
    if (link >= 0) close(link);
    return -1;
}

/// The processor time that a process has used so far.
std::chrono::milliseconds ProcessorTimeOf(pid_t process) {
    std::ifstream file(Format("/proc/{0}/stat", process));
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The fields after the name in brackets, whose 12th and 13th are the user and system time in ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    long user = 0, system = 0;
    fields >> user >> system;
    return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

class Guard : public testing::Test {
protected:
    Guard() {
        standIn.ArrangeNewAccounts(R"({"gem":500})");
        bob = standIn.LogIn("bob");
        ann = standIn.LogIn("ann");
    }

    /// A purchase of a GP pouch, 50 gems, for Ann.
    StandIn::Reply BuyFor(const std::string& vid, const StandIn::Headers& headers) {
        ShopBuyProductReq buy;
        buy.vid = vid;
        buy.product_id = 101;
        buy.buyCnt = 1;
        return standIn.Post("/controller/ShopBuyProductReq", buy.Json(), headers);
    }
    static int CodeOf(const StandIn::Reply& reply) { return FromJson<AckBase>(reply.body).retCode; }
    static std::string Bearer(const std::string& secret) { return "Authorization: Bearer " + secret; }
    int GemsOf(const std::string& vid) { return standIn.ReadAccount(vid).gem; }

    StandIn standIn;
    std::string bob, ann;
};

}  // namespace

TEST_F(Guard, APurchaseIsCarriedOutOnlyAsJsonWithTheSessionOfItsOwnAccount) {
    const std::string session = standIn.Session(ann);
    constexpr int kBadType = 415, kBadRequest = static_cast<int>(ReturnCode::BadRequest);
    const struct {
        const char* what;
        StandIn::Headers headers;
        int status, code;
    } refused[] = {
        {"as a page may post", {"Content-Type: text/plain", Bearer(session)}, kBadType, kBadRequest},
        {"as a form", {"Content-Type: application/x-www-form-urlencoded", Bearer(session)}, kBadType, kBadRequest},
        {"with no type", {Bearer(session)}, kBadType, kBadRequest},
        {"with a type of other bytes", {"Content-Type: \xc1pplication/json", Bearer(session)}, kBadType, kBadRequest},
        {"with no session", {"Content-Type: application/json"}, 200, kSessionEnded},
        {"with a made-up session", {"Content-Type: application/json", Bearer(NewSecret())}, 200, kSessionEnded},
        {"with another scheme",
         {"Content-Type: application/json", "Authorization: Basic " + session},
         200,
         kSessionEnded},
        {"with Bob's session", {"Content-Type: application/json", Bearer(standIn.Session(bob))}, 200, kSessionEnded},
        {"with the admin key", {"Content-Type: application/json", Bearer(standIn.AdminKey())}, 200, kSessionEnded},
    };
    for (const auto& [what, headers, status, code] : refused) {
        const StandIn::Reply reply = BuyFor(ann, headers);
        EXPECT_EQ(reply.status, status) << what;
        EXPECT_EQ(CodeOf(reply), code) << what;
    }
    EXPECT_EQ(GemsOf(ann), 500);

    EXPECT_EQ(CodeOf(BuyFor(ann, {"Content-Type: application/json; charset=utf-8", Bearer(session)})), 0);
    EXPECT_EQ(GemsOf(ann), 450);
    EXPECT_EQ(CodeOf(BuyFor(bob, {"Content-Type: application/json", Bearer(standIn.Session(bob))})), 0);
    EXPECT_EQ(GemsOf(bob), 450);
}

TEST_F(Guard, APurchaseIsChargedOnceWhateverFormItsAccountFieldTakes) {
    const StandIn::Headers headers = {"Content-Type: application/json", Bearer(standIn.Session(ann))};
    const std::string forms[] = {
        ann,                                       // a number, as the record reader takes it too
        ann + ".0",                                // a number with a fraction
        "-" + ann,                                 // a negative one
        ToJson(" " + ann),                         // a text with a blank
        ToJson(bob) + R"(,"vid":)" + ToJson(ann),  // Bob's, then Ann's, of which the reader takes the last
        R"({"vid":)" + ToJson(ann) + "}",          // within an object
        "[" + ToJson(ann) + "]",                   // within a list
    };
    int charged = 0;
    for (size_t form = 0; form < std::size(forms); ++form) {
        const std::string key = Format("Idempotency-Key: form.{0}", form);
        std::vector<std::string> replies;
        for (int send = 1; send <= 3; ++send) {
            const std::string body =
                Format(R"({"pIndex":{0},"vid":{1},"product_id":101,"buyCnt":1})", send, forms[form]);
            replies.push_back(standIn.Post("/controller/ShopBuyProductReq", body, {headers[0], headers[1], key}).body);
        }
        const int code = FromJson<AckBase>(replies[0]).retCode;
        charged += code == 0;
        // The number and the duplicate name are Ann's, as the handler reads them: they are charged, once.
        if (form == 0 || form == 4) EXPECT_EQ(code, 0) << forms[form];
        EXPECT_EQ(replies[1], replies[0]) << forms[form];
        EXPECT_EQ(replies[2], replies[0]) << forms[form];
        EXPECT_EQ(GemsOf(ann), 500 - 50 * charged) << forms[form];
    }
    EXPECT_EQ(GemsOf(bob), 500);
    EXPECT_GE(charged, 2) << "the number and the duplicate name are Ann's";
}

TEST_F(Guard, ARefusalRacingAGrantNeverReplacesAKeptSuccess) {
    const StandIn::Headers headers = {"Content-Type: application/json", Bearer(standIn.Session(ann))};
    for (int trial = 0; trial < 30; ++trial) {
        standIn.Arrange(R"({"vid":")" + ann + R"(","gem":0})");
        const int gpBefore = standIn.ReadAccount(ann).gp;
        const StandIn::Headers once = {headers[0], headers[1], Format("Idempotency-Key: race.{0}", trial)};
        std::vector<std::future<StandIn::Reply>> sends;
        for (int send = 0; send < 3; ++send) {
            sends.push_back(std::async(std::launch::async, [&] { return BuyFor(ann, once); }));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(trial % 3 * 1000));
        standIn.Arrange(R"({"vid":")" + ann + R"(","gem":5000})");
        std::set<std::string> replies;
        for (auto& send : sends) replies.insert(send.get().body);
        replies.insert(BuyFor(ann, once).body);

        // Every send is answered as the first was, and the account holds what that answer tells.
        ASSERT_EQ(replies.size(), 1u) << "trial " << trial;
        const Account after = standIn.ReadAccount(ann);
        const bool charged = FromJson<AckBase>(*replies.begin()).retCode == 0;
        EXPECT_EQ(after.gem, charged ? 4950 : 5000) << "trial " << trial;
        EXPECT_EQ(after.gp > gpBefore, charged) << "trial " << trial;
    }
}

TEST_F(Guard, PurchasesResentThroughKillsAndStopsAreChargedOnceForEachReplyThatSaidSo) {
    // Many players buy one after the other under their keys, while the stand-in is killed (or once stopped) at odd
    // moments and started again on the same data; each resends what got no whole reply, until it gets one.
    constexpr int kPlayers = 32, kPurchases = 10, kAffordable = 7, kKills = 3;
    standIn.ArrangeNewAccounts(Format(R"({{"gem":{0}}})", kAffordable * 50));
    struct Player {
        std::string vid;
        StandIn::Headers headers;
        int gpBefore = 0;
        std::vector<std::string> replies;
    };
    std::vector<Player> players(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        players[i].vid = standIn.LogInByAdmin(Format("buyer{0}", i));
        players[i].headers = {"Content-Type: application/json", Bearer(standIn.Session(players[i].vid))};
        players[i].gpBefore = standIn.ReadAccount(players[i].vid).gp;
    }
    const int pouch = [&] {
        const int before = standIn.ReadAccount(ann).gp;
        EXPECT_EQ(CodeOf(BuyFor(ann, {"Content-Type: application/json", Bearer(standIn.Session(ann))})), 0);
        return standIn.ReadAccount(ann).gp - before;
    }();

    // The address is written again by each start, so no send reads it then.
    std::shared_mutex restarting;
    std::atomic<int> answered = 0, unanswered = 0;
    const auto sendOnce = [&](const Player& player, const std::string& key) {
        StandIn::Headers headers = player.headers;
        headers.push_back("Idempotency-Key: " + key);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            StandIn::Reply reply;
            {
                const std::shared_lock lock(restarting);
                reply = BuyFor(player.vid, headers);
            }
            if (reply.status == 200) {
                ++answered;
                return reply.body;
            }
            ++unanswered;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no reply to " << key;
        return std::string();
    };
    std::vector<std::thread> buyers;
    for (int i = 0; i < kPlayers; ++i) {
        buyers.emplace_back([&, i] {
            for (int n = 0; n < kPurchases; ++n) players[i].replies.push_back(sendOnce(players[i], Format("k.{0}", n)));
        });
    }
    for (int kill = 0; kill < kKills; ++kill) {
        // While purchases go on, at a moment that each kill finds otherwise.
        const int mark = (kill + 1) * kPlayers * kPurchases / (kKills + 2) + kill * 7;
        while (answered < mark) std::this_thread::sleep_for(std::chrono::microseconds(200 + 300 * kill));
        // A stop, too, ends whatever waits for a commit, and cleanly.
        if (kill == 1) {
            standIn.Stop();
        } else {
            standIn.Kill();
        }
        const std::scoped_lock lock(restarting);
        standIn.Start();
    }
    for (std::thread& buyer : buyers) buyer.join();
    EXPECT_GT(unanswered, 0) << "the kills came while purchases were under way";

    for (const Player& player : players) {
        int charged = 0;
        for (int n = 0; n < kPurchases; ++n) {
            const int code = FromJson<AckBase>(player.replies[n]).retCode;
            EXPECT_THAT(code, testing::AnyOf(0, static_cast<int>(ReturnCode::NotEnoughGems))) << player.replies[n];
            charged += code == 0;
            // Kept: a resend now is answered as that one was.
            EXPECT_EQ(sendOnce(player, Format("k.{0}", n)), player.replies[n]) << player.vid << " k." << n;
        }
        EXPECT_EQ(charged, kAffordable) << player.vid;
        const Account after = standIn.ReadAccount(player.vid);
        EXPECT_EQ(after.gem, (kAffordable - charged) * 50) << player.vid;
        EXPECT_EQ(after.gp - player.gpBefore, charged * pouch) << player.vid;
    }
}

TEST_F(Guard, ASessionOutlastsARestartUntilItsAccountHasSignedInOnTooManyDevices) {
    const std::string first = standIn.Session(ann);
    standIn.Stop();
    standIn.Start();
    EXPECT_EQ(CodeOf(BuyFor(ann, {"Content-Type: application/json", Bearer(first)})), 0);

    for (int device = 0; device < Sessions::kMostPerAccount; ++device) standIn.LogIn("ann");
    EXPECT_EQ(CodeOf(BuyFor(ann, {"Content-Type: application/json", Bearer(first)})), kSessionEnded);
    EXPECT_EQ(standIn.ReturnCodeOf(LobbyInfoReq()), 0);
}

TEST_F(Guard, RequestsBeforeTheLoginNeedNoSession) {
    for (const char* name : {"VersionReq", "CoreHashReq", "MockUpReq"}) {
        EXPECT_EQ(CodeOf(standIn.Post(Format("/controller/{0}", name), "{}", {"Content-Type: application/json"})), 0)
            << name;
    }
}

TEST_F(Guard, TheAdminEndpointAnswersOnlyTheKeyOfThisStart) {
    struct stat file{};
    ASSERT_EQ(stat((standIn.DataFolder() + "/" + kAdminKeyFile).c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    const std::string order = R"({"vid":")" + ann + R"(","gem":1000000})";
    const StandIn::Headers json = {"Content-Type: application/json"};

    EXPECT_EQ(standIn.Post("/admin/account", order, json).status, 403);
    EXPECT_EQ(standIn.Post("/admin/account", order, {json[0], Bearer(standIn.Session(ann))}).status, 403);
    EXPECT_EQ(standIn.Post("/admin/account", order, {"Content-Type: text/plain", Bearer(standIn.AdminKey())}).status,
              415);
    EXPECT_EQ(standIn.Post("/admin/account", "{", {json[0], Bearer(standIn.AdminKey())}).status, 400);
    const std::string oldKey = standIn.AdminKey();
    standIn.Stop();
    standIn.Start();
    EXPECT_NE(standIn.AdminKey(), oldKey);
    EXPECT_EQ(standIn.Post("/admin/account", order, {json[0], Bearer(oldKey)}).status, 403);
    EXPECT_EQ(GemsOf(ann), 500);
    EXPECT_EQ(standIn.Post("/admin/account", order, {json[0], Bearer(standIn.AdminKey())}).status, 200);
}

TEST_F(Guard, AHugeBodyIsRefusedBeforeItIsSent) {
    for (const char* length : {"1073741824", "262145"}) {
        RawLink huge(standIn);
        huge.Send(
            Format("POST /controller/LoginReq HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                   "Content-Length: {0}\r\n\r\n",
                   length));
        EXPECT_THAT(huge.Read(), StartsWith("HTTP/1.1 413")) << length;
    }
    RawLink endless(standIn);
    endless.Send(
        "POST /controller/LoginReq HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n");
    EXPECT_THAT(endless.Read(), StartsWith("HTTP/1.1 411"));
    RawLink longHead(standIn);
    longHead.Send("GET /hashlist.json HTTP/1.1\r\nX: " + std::string(64 * 1024, 'x'));
    EXPECT_THAT(longHead.Read(), StartsWith("HTTP/1.1 431"));

    // Under the limit, a body is read, even when the client waits to be asked for it.
    const std::string large = R"({"mock_up_value":")" + std::string(200 * 1024, 'a') + R"("})";
    EXPECT_EQ(CodeOf(standIn.Post("/controller/MockUpReq", large, {"Content-Type: application/json"})), 0);
    RawLink patient(standIn);
    patient.Send(
        Format("POST /controller/MockUpReq HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
               "Expect: 100-continue\r\nContent-Length: {0}\r\n\r\n",
               large.size()));
    EXPECT_EQ(patient.Read(1s), "HTTP/1.1 100 Continue\r\n\r\n");
    patient.Send(large);
    EXPECT_THAT(patient.Read(), AllOf(StartsWith("HTTP/1.1 200"), Not(HasSubstr("100 Continue"))));
}

TEST_F(Guard, APurchaseWhoseHeadCouldBeReadTwoWaysIsRefusedAndChangesNothing) {
    const std::string body = Format(R"({"vid":"{0}","product_id":101,"buyCnt":1})", ann);
    const std::string start =
        "POST /controller/ShopBuyProductReq HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" +
        Bearer(standIn.Session(ann)) + "\r\n";
    const std::string whole = std::to_string(body.size());
    const std::string before = ToJson(standIn.ReadAccount(ann));
    for (const std::string& framing : {
             "Content-Length: " + whole + "\r\nContent-Length: 2\r\n",
             "Content-Length: 2\r\nContent-Length: " + whole + "\r\n",
             "Content-Length: " + whole + "\r\nTransfer-Encoding: chunked\r\n",
             "Transfer-Encoding: chunked\r\nContent-Length: " + whole + "\r\n",
             "Content-Length: " + whole + "\r\nTransfer-Encoding: identity\r\n",
             "Content-Length : " + whole + "\r\n",
             "X-Pad: 1\r\n Content-Length: 2\r\nContent-Length: " + whole + "\r\n",
             "X-Pad: 1\nContent-Length: 2\r\nContent-Length: " + whole + "\r\n",
         }) {
        RawLink link(standIn);
        link.Send(start + framing + "\r\n" + body);
        EXPECT_THAT(link.Read(), StartsWith("HTTP/1.1 400")) << framing;
    }
    EXPECT_EQ(ToJson(standIn.ReadAccount(ann)), before);

    // The same length twice frames the body one way only, and is taken.
    RawLink twice(standIn);
    twice.Send(start + "Content-Length: " + whole + "\r\nContent-Length: " + whole + "\r\n\r\n" + body);
    EXPECT_THAT(twice.Read(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("retCode":0)")));
    EXPECT_EQ(GemsOf(ann), 450);
}

TEST(RequestHeads, AreTakenOnlyWhenEveryParserWouldFrameThemAlike) {
    using namespace std::string_view_literals;
    constexpr size_t kMostBody = 100;
    const struct {
        std::string_view head;
        int refusal;
        size_t bodySize;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 0, 0},
        {"POST / HTTP/1.1\r\ncontent-length:  7 \r\n\r\n", 0, 7},
        {"POST / HTTP/1.1\r\nContent-Length: 7\r\ncontent-length: 7\r\n\r\n", 0, 7},
        {"POST / HTTP/1.1\r\nX: \xc1\t\r\nContent-Length: 100\r\n\r\n", 0, 100},
        {"POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413, 0},
        {"POST / HTTP/1.1\r\nContent-Length: 7\r\nContent-Length: 8\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length: 7, 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length: +7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length:\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip, CHUNKED\r\n\r\n", 411, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: identity\r\n\r\n", 400, 0},
        // The gate takes one away and answers it itself; the routes' parser would act on another.
        {"POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\nexpect: 100-continue\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nX: 1\r\n Content-Length: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nX: 1\r\n\tmore\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length : 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length\t: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nX: 1\nContent-Length: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nX: 1\rContent-Length: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nX: a\0b\r\n\r\n"sv, 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length: \v7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: \f\r\nContent-Length: 7\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nno colon\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\n: empty name\r\n\r\n", 400, 0},
        {"POST  / HTTP/1.1\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1 \r\n\r\n", 400, 0},
        {"POST /\r\n\r\n", 400, 0},
        {"\r\nGET / HTTP/1.1\r\n\r\n", 400, 0},
        {"POST / HTTP/1.1\r\nContent-Length: 7\v\r\n\r\n", 400, 0},
        // Bytes that do not end as a head does are no whole head, however they begin.
        {"", 400, 0},
        {"\r\n", 400, 0},
        {"GET / HTTP/1.1\r\n", 400, 0},
        {"GET / HTTP/1.1\r\nHost: x\r\n", 400, 0},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r", 400, 0},
    };
    for (const auto& [head, refusal, bodySize] : cases) {
        const RequestHead read = ReadHead(head, kMostBody);
        EXPECT_EQ(read.refusal, refusal) << head;
        EXPECT_EQ(read.bodySize, bodySize) << head;
    }

    const std::string_view expecting = "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\n\r\n";
    const RequestHead read = ReadHead(expecting, kMostBody);
    EXPECT_EQ(expecting.substr(read.expectAt, read.expectSize), "Expect: 100-continue\r\n");

    EXPECT_FALSE(HasBareLineEnd("GET / HTTP/1.1\r\nX: 1\r"));
    EXPECT_TRUE(HasBareLineEnd("GET / HTTP/1.1\r\nX: 1\rY"));
    EXPECT_TRUE(HasBareLineEnd("\nGET"));
    EXPECT_FALSE(HasBareLineEnd("GET / HTTP/1.1\r\nX: 1\r\n", 21)) << "from the LF of a line end that came before";
    EXPECT_TRUE(HasBareLineEnd("GET / HTTP/1.1\r\nX: 1\n\r\n", 20));
}

TEST_F(Guard, CallersWhoSendSlowlyHoldNoWorkerAndMeetOneDeadline) {
    std::vector<std::unique_ptr<RawLink>> slow;
    for (int caller = 0; caller < 32; ++caller) {
        slow.push_back(std::make_unique<RawLink>(standIn));
        slow.back()->Send("POST /controller/LobbyInfoReq HTTP/1.1\r\n");
    }
    // One line a second each, for longer than the deadline of a whole request.
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        for (int line = 0; line < 8 && !done; ++line) {
            for (const auto& link : slow) link->Send(Format("X-Line-{0}: 1\r\n", line));
            std::this_thread::sleep_for(1s);
        }
    });

    for (int request = 0; request < 40; ++request) EXPECT_EQ(standIn.ReturnCodeOf(LobbyInfoReq()), 0);
    for (const auto& link : slow) EXPECT_TRUE(link->IsWaiting());
    for (const auto& link : slow) EXPECT_THAT(link->Read(), StartsWith("HTTP/1.1 408"));
    done = true;
    trickle.join();
}

/// Starts the stand-in again as under "ulimit -n 64", or another limit.
void StartWithFewFiles(StandIn& standIn, rlim_t files = 64) {
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    standIn.Stop();
    rlimit few = own;
    few.rlim_cur = files;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    standIn.Start();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &own), 0);
}

int BattlePortOf(StandIn& standIn) {
    JoinRoomReq room;
    room.champType = 1;
    return std::stoi(*standIn.Ask(room).dcServerPort);
}

int WebPortOf(const StandIn& standIn) {
    return std::stoi(standIn.Url().substr(standIn.Url().rfind(':') + 1));
}

/// A new link to the battle server is answered a ping within 5 seconds.
bool BattleServerEchoes(StandIn& standIn) {
    const int battle = ConnectTo(BattlePortOf(standIn));
    const std::string ping = EncodeFrame(pack_LNP_PING());
    pollfd echo{battle, POLLIN, 0};
    const bool echoed = battle >= 0 &&
                        send(battle, ping.data(), ping.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ping.size()) &&
                        poll(&echo, 1, 5000) == 1;
    if (battle >= 0) close(battle);
    return echoed;
}

/// Links to both servers that more than fill what a stand-in with few files can hold.
std::vector<int> Flood(StandIn& standIn) {
    const int battlePort = BattlePortOf(standIn);
    std::vector<int> links;
    for (int link = 0; link < 150; ++link) links.push_back(ConnectTo(WebPortOf(standIn)));
    for (int link = 0; link < 40; ++link) links.push_back(ConnectTo(battlePort));
    EXPECT_THAT(links, Not(testing::Contains(-1)));
    return links;
}

TEST_F(Guard, OutOfFilesTheStandInWaitsForThemAndThenServesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartWithFewFiles(standIn));
    const std::vector<int> links = Flood(standIn);
    // Long before the deadline of a request frees any.
    const auto before = ProcessorTimeOf(standIn.ProcessId());
    std::this_thread::sleep_for(2s);
    const auto spent = ProcessorTimeOf(standIn.ProcessId()) - before;
    EXPECT_LT(spent, 200ms) << "of the 2 s that the stand-in was out of files";

    for (const int link : links) close(link);
    const auto freed = std::chrono::steady_clock::now();
    EXPECT_EQ(standIn.ReturnCodeOf(LobbyInfoReq()), 0);
    EXPECT_TRUE(BattleServerEchoes(standIn));
    EXPECT_LT(std::chrono::steady_clock::now() - freed, 1s);
}

TEST_F(Guard, FullOfLinksTheStandInStillOpensTheFilesThatItsRequestsRead) {
    const std::string list = Files::Read(Files::ProgramFolder() + "/cdn/hashlist.json").value_or("");
    ASSERT_FALSE(list.empty());
    ASSERT_NO_FATAL_FAILURE(StartWithFewFiles(standIn));
    // Taken before the flood, and only whole once the stand-in holds all the links that it will.
    RawLink early(standIn);
    early.Send("GET /hashlist.json HTTP/1.1\r\nHost: x\r\n");
    std::this_thread::sleep_for(200ms);
    const std::vector<int> links = Flood(standIn);
    std::this_thread::sleep_for(300ms);
    early.Send("\r\n");
    const std::string reply = early.Read();
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(reply.ends_with(list)) << reply.substr(0, 200);
    for (const int link : links) close(link);
}

TEST_F(Guard, UnderAVeryLowLimitOfFilesTheStandInStillTakesLinks) {
    // Under 21, the stand-in has only a few beyond those that it holds itself, the lock on its data folder among them.
    for (const rlim_t files : {21, 32}) {
        SCOPED_TRACE(files);
        ASSERT_NO_FATAL_FAILURE(StartWithFewFiles(standIn, files));
        for (int request = 0; request < 3; ++request) EXPECT_EQ(standIn.ReturnCodeOf(LobbyInfoReq()), 0);
        EXPECT_TRUE(BattleServerEchoes(standIn));
    }
}

TEST_F(Guard, ALimitOfFilesLoweredUnderTheCallersWhoWaitStillLeavesTheWebApiServing) {
    std::vector<int> links;
    for (int link = 0; link < 100; ++link) links.push_back(ConnectTo(WebPortOf(standIn)));
    ASSERT_THAT(links, Not(testing::Contains(-1)));
    // Taken, each one waits for its request; then the limit falls, as "prlimit --nofile=64" would make it.
    std::this_thread::sleep_for(300ms);
    rlimit files{};
    ASSERT_EQ(prlimit(standIn.ProcessId(), RLIMIT_NOFILE, nullptr, &files), 0);
    files.rlim_cur = 64;
    ASSERT_EQ(prlimit(standIn.ProcessId(), RLIMIT_NOFILE, &files, nullptr), 0);
    std::this_thread::sleep_for(300ms);
    for (const int link : links) close(link);

    RawLink late(standIn);
    late.Send("GET /hashlist.json HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(late.Read(5s), StartsWith("HTTP/1.1 200"));
}

TEST(SlowReaders, HoldNoWorkerBeyondTheDeadlineOfAReply) {
    // A reply far larger than what the system keeps of it while it waits to be read.
    const TempFolder cdn;
    std::filesystem::copy(Files::ProgramFolder() + "/cdn", cdn.Path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(Files::Write(cdn / "large.bin", std::string(8 << 20, 'x')));
    StandIn standIn({"--cdn-dir", cdn.Path()});
    standIn.LogIn("ann");

    // Each takes a little often enough that no single wait is long, but far too little for the whole in a reply's time.
    constexpr int kWorkers = 16;
    const auto port = static_cast<uint16_t>(std::stoi(standIn.Url().substr(standIn.Url().rfind(':') + 1)));
    std::atomic<bool> done = false;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < kWorkers; ++reader) {
        readers.emplace_back([&] {
            const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // Small segments and a small window, so that the reply waits for the reader in the server, not in the
            // system's buffers.
            const int window = 64 * 1024, segment = 1000;
            setsockopt(link, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            setsockopt(link, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
            const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
            if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                constexpr std::string_view kAsk = "GET /large.bin HTTP/1.1\r\nHost: x\r\n\r\n";
                send(link, kAsk.data(), kAsk.size(), MSG_NOSIGNAL);
                const auto end = std::chrono::steady_clock::now() + 20s;
                for (bool open = true; open && !done && std::chrono::steady_clock::now() < end;) {
                    char bytes[16 * 1024];
                    open = recv(link, bytes, sizeof bytes, MSG_DONTWAIT) != 0;
                    std::this_thread::sleep_for(50ms);
                }
            }
            close(link);
        });
    }
    std::this_thread::sleep_for(500ms);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(standIn.ReturnCodeOf(LobbyInfoReq()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s) << "behind callers who read slowly";
    done = true;
    for (std::thread& reader : readers) reader.join();
}

TEST(WorkerPool, KeepsABoundedNumberOfTasksWaitingAndCarriesThemOutInTurn) {
    std::promise<void> started, release;
    std::vector<int> done;
    {
        WorkerPool pool(1, 2);
        ASSERT_TRUE(pool.Post([&, released = release.get_future().share()] {
            started.set_value();
            released.wait();
        }));
        started.get_future().wait();
        EXPECT_TRUE(pool.Post([&] { done.push_back(1); }));
        EXPECT_TRUE(pool.Post([&] { done.push_back(2); }));
        EXPECT_FALSE(pool.Post([&] { done.push_back(3); })) << "a third that would wait";
        release.set_value();
    }
    EXPECT_EQ(done, (std::vector{1, 2}));
}

TEST(Secrets, DigestsAreTheLowerCaseSha256ThatStoredDatabasesHold) {
    // Stored sessions and identities are found by these texts, so they must not change form.
    EXPECT_EQ(SecretDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(SecretDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string secret = NewSecret();
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
}

TEST(Traffic, TheJournalKeepsTheNewestRequestsInABoundedNumberOfBytes) {
    Traffic traffic;
    const std::string body(200 * 1024, 'x');
    for (int request = 0; request < 2000; ++request) {
        traffic.Admit({"POST", Format("/controller/Req{0}", request), body});
    }
    EXPECT_LE(traffic.SeenBytes(), 4u << 20);
    const auto seen = traffic.Seen().requests;
    ASSERT_GT(seen.size(), 10u);
    EXPECT_EQ(seen.back().target, "/controller/Req1999");
    traffic.ForgetSeen();
    EXPECT_EQ(traffic.SeenBytes(), 0u);
}

TEST(DataFolder, TheAccountsAreReadableByTheStandInsUserAlone) {
    // Their sign-in identities are enough to log in as them, so another user of the machine must not read them.
    const mode_t oldMask = umask(022);
    const TempFolder root;
    const std::filesystem::path folder = std::filesystem::path(root.Path()) / "data";
    {
        Database database(folder / "standin.db");
        database.Execute("CREATE TABLE identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL)");
        database.Execute("INSERT INTO identity VALUES ('device.ann', '100001')");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none)
                << entry.path();
            EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::group_read, std::filesystem::perms::none)
                << entry.path();
        }
    }
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_all);
    // A database that an earlier start left readable to everybody is made private when it is opened.
    std::filesystem::permissions(folder / "standin.db", std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    {
        const Database database(folder / "standin.db");
    }
    EXPECT_EQ(std::filesystem::status(folder / "standin.db").permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    umask(oldMask);
}

TEST_F(Guard, AnotherUserOfTheMachineIsReadNothingAndMakesNoAccount) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    const int webPort = WebPortOf(standIn);
    const int battlePort = BattlePortOf(standIn);
    // More sign-ins than new accounts may be opened in a window, each with a device id of its own.
    std::vector<std::string> signIns;
    for (int device = 0; device < NewAccounts::kMostPerWindow + 1; ++device) {
        LoginReq login;
        login.idToken = standIn.IdToken(Format("stranger{0}", device));
        login.deviceId = Format("made-up-{0}", device);
        const std::string body = login.Json();
        signIns.push_back(
            Format("POST /controller/LoginReq HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                   "Content-Length: {0}\r\n\r\n{1}",
                   body.size(), body));
    }
    const std::string ping = EncodeFrame(pack_LNP_PING());
    // Each link is closed without a byte of an answer.
    const auto answered = [](int link, std::string_view sent) {
        if (link < 0) throw std::runtime_error("cannot connect");
        send(link, sent.data(), sent.size(), MSG_NOSIGNAL);
        pollfd readable{link, POLLIN, 0};
        char byte;
        const bool heard = poll(&readable, 1, 5000) != 1 || recv(link, &byte, 1, 0) > 0;
        close(link);
        return heard;
    };
    EXPECT_TRUE(other->Do([&] {
        for (const std::string& signIn : signIns) {
            if (answered(ConnectTo(webPort), signIn)) throw std::runtime_error("the web port answered");
        }
        if (answered(ConnectTo(battlePort), ping)) throw std::runtime_error("the battle port answered");
    }));

    // The accounts are numbered as they are made, so the player's new one is the next after Ann's: the stranger made
    // none, and the bound on new accounts still lets the player in.
    EXPECT_EQ(standIn.LogIn("player"), std::to_string(std::stoi(ann) + 1));
    EXPECT_TRUE(BattleServerEchoes(standIn));
}

TEST(TurnedAway, AFloodOfAnotherUsersCallersLeavesAFewLinesInTheLog) {
    // Each caller costs the other user next to nothing, and a line for each would fill the player's disk.
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    const TempFolder folder;
    const std::string log = folder.Path() + "/log";
    StandIn standIn({}, log);
    standIn.LogIn("bob");
    const int webPort = WebPortOf(standIn);
    const int battlePort = BattlePortOf(standIn);
    constexpr int kCallers = 3000;
    const auto flood = std::chrono::steady_clock::now();
    EXPECT_TRUE(other->Do([&] {
        for (int caller = 0; caller < kCallers; ++caller) {
            const int link = ConnectTo(caller % 2 == 0 ? webPort : battlePort);
            if (link < 0) throw std::runtime_error("cannot connect");
            const linger abrupt = {.l_onoff = 1, .l_linger = 0};
            setsockopt(link, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            close(link);
        }
    }));
    // The count of those not named comes with the next line, a second on.
    std::this_thread::sleep_for(1100ms);
    EXPECT_TRUE(other->Do([&] { close(ConnectTo(webPort)); }));
    LoginReq own;
    own.idToken = standIn.IdToken("player");
    EXPECT_EQ(standIn.ReturnCodeOf(own), 0);
    standIn.Stop();
    // A few names for each second that the stand-in had callers to turn away, however long a busy machine made that.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - flood);
    const int mostNamed = TurnedAwayLog::kNamedPerSecond * (static_cast<int>(seconds.count()) + 2);

    std::istringstream lines(Files::Read(log).value_or(""));
    int named = 0, counted = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("is turned away") != std::string::npos) ++named;
        if (const size_t at = line.find(" more callers were turned away"); at != std::string::npos) {
            counted += std::stoi(line.substr(line.rfind(' ', at - 1) + 1));
        }
    }
    EXPECT_GE(named, 1);
    EXPECT_LE(named, mostNamed) << seconds.count() << " s";
    // None goes unsaid: each is named or counted.
    EXPECT_EQ(named + counted, kCallers + 1);
}
