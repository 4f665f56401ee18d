// The stand-in's web API under 32 clients at once over loopback, each request on a connection of its own as the game
// sends them: a read, a purchase whose reply is kept for its idempotency key, and the same purchase without a key. Each
// gives its requests a second and the time within which 99 of 100 were answered, all in one run. The kept purchases go
// once more beside one caller without a session, whose every request is refused.
//
// Then a room guess and a `JoinRoomReq` among 100 accounts and among 10,000, each of which holds a match key that it
// did not spend and has given a wrong room number of late: what either costs must not grow with the accounts.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "net/records/match_records.h"
#include "net/records/web_records.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "proto/packet_frame.h"
#include "proto/requests.h"
#include "standin/accounts/account.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/battle/hall.h"
#include "standin/web/web_api.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kClients = 32;
constexpr auto kLoad = 3s;
/// A GP pouch, for 50 gems.
constexpr int kProduct = 101;
/// The budget: a kept purchase does at least this share of a read's requests a second, within this many times a
/// read's p99, and a caller that is refused leaves the others this share of their rate alone.
constexpr double kKeptShareOfRead = 0.4;
constexpr double kKeptP99OfRead = 5;
constexpr double kShareBesideRefused = 0.9;

struct Client {
    std::string vid;
    std::string session;
    int sent = 0;
};

enum class Kind { Read, KeptPurchase, Purchase };

/// The whole HTTP request, as the game would send it.
std::string RequestOf(Kind kind, Client& client) {
    std::string name, body, key;
    ++client.sent;
    if (kind == Kind::Read) {
        ProfileReq read;
        read.pIndex = client.sent;
        read.vid = client.vid;
        name = ProfileReq::kName;
        body = read.Json();
    } else {
        ShopBuyProductReq buy;
        buy.pIndex = client.sent;
        buy.vid = client.vid;
        buy.product_id = kProduct;
        buy.buyCnt = 1;
        name = ShopBuyProductReq::kName;
        body = buy.Json();
        if (kind == Kind::KeptPurchase) key = Format("Idempotency-Key: bench.{0}\r\n", client.sent);
    }
    return Format(
        "POST /controller/{0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Authorization: Bearer {1}\r\n{2}Content-Length: {3}\r\n\r\n{4}",
        name, client.session, key, body.size(), body);
}

/// True when the request was answered, and carried out.
bool Exchange(uint16_t port, const std::string& request) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    std::string reply;
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(link, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        for (ssize_t size; (size = recv(link, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, size);
    }
    close(link);
    return reply.starts_with("HTTP/1.1 200") && reply.find(R"("retCode":0,)") != std::string::npos;
}

struct Load {
    double perSecond = 0;
    double p99Ms = 0;
    int failed = 0;
};

Load Drive(Kind kind, uint16_t port, std::vector<Client>& clients, bool besideRefused = false) {
    std::vector<std::vector<double>> times(clients.size());
    std::atomic<int> failed = 0;
    const Clock::time_point start = Clock::now(), end = start + kLoad;
    {
        std::vector<std::jthread> threads;
        if (besideRefused) {
            threads.emplace_back([&] {
                Client stranger{.vid = clients.front().vid, .session = "none", .sent = 0};
                while (Clock::now() < end) Exchange(port, RequestOf(Kind::Read, stranger));
            });
        }
        for (size_t i = 0; i < clients.size(); ++i) {
            threads.emplace_back([&, i] {
                while (Clock::now() < end) {
                    const std::string request = RequestOf(kind, clients[i]);
                    const Clock::time_point sent = Clock::now();
                    if (!Exchange(port, request)) ++failed;
                    times[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& some : times) all.insert(all.end(), some.begin(), some.end());
    std::ranges::sort(all);
    return {all.size() / seconds, all.empty() ? 0 : all[all.size() * 99 / 100], failed};
}

void StandInLoad(benchmark::State& state) {
    StandIn standIn;
    standIn.SkipTutorials();
    standIn.ArrangeNewAccounts(R"({"gem":2000000000})");
    std::vector<Client> clients(kClients);
    for (int i = 0; i < kClients; ++i) {
        clients[i].vid = standIn.LogInByAdmin(Format("client{0}", i));
        clients[i].session = standIn.Session(clients[i].vid);
    }
    const auto port = static_cast<uint16_t>(std::stoi(standIn.Url().substr(standIn.Url().rfind(':') + 1)));

    Load read, kept, unkept, besideRefused;
    for ([[maybe_unused]] auto run : state) {
        read = Drive(Kind::Read, port, clients);
        kept = Drive(Kind::KeptPurchase, port, clients);
        unkept = Drive(Kind::Purchase, port, clients);
        besideRefused = Drive(Kind::KeptPurchase, port, clients, true);
    }
    if (read.failed + kept.failed + unkept.failed + besideRefused.failed > 0) {
        state.SkipWithError("requests were refused or not answered");
    }
    state.counters["read_per_s"] = read.perSecond;
    state.counters["read_p99_ms"] = read.p99Ms;
    state.counters["purchase_per_s"] = kept.perSecond;
    state.counters["purchase_p99_ms"] = kept.p99Ms;
    state.counters["unkept_per_s"] = unkept.perSecond;
    state.counters["unkept_p99_ms"] = unkept.p99Ms;
    const double share = kept.perSecond / read.perSecond, p99s = kept.p99Ms / read.p99Ms,
                 besideShare = besideRefused.perSecond / kept.perSecond;
    state.counters["purchase_to_read"] = share;
    state.counters["purchase_p99_to_read"] = p99s;
    state.counters["beside_refused_to_alone"] = besideShare;
    if (share < kKeptShareOfRead || p99s > kKeptP99OfRead || besideShare < kShareBesideRefused) {
        state.SkipWithError(Format("over budget: a kept purchase does {0:F2} of a read (at least {1}) with {2:F1}x its "
                                   "p99 (at most {3}x), and {4:F2} of its rate beside a refused caller (at least {5})",
                                   share, kKeptShareOfRead, p99s, kKeptP99OfRead, besideShare, kShareBesideRefused)
                                .c_str());
    }
}
BENCHMARK(StandInLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The budget: among 10,000 accounts, a guess and a `JoinRoomReq` take at most this many times their time among 100.
constexpr double kManyToFew = 1.5;
constexpr int kFew = 100, kMany = 10'000;
/// Players of the crowd who are timed, each a few times: fewer than the wrong numbers that one account may give.
constexpr int kTimed = 50, kRounds = 3;

/// A battle link whose answers go nowhere.
class Unread : public Link {
public:
    void Close() override {}

private:
    void Write(std::string, Instant) override {}
};

/// The stand-in's backend and battle hall in this process, with so many accounts, each a copy of a new one.
class Crowd {
public:
    explicit Crowd(int accounts) {
        std::string model;
        backend.Transact([&] { model = OpenAccount(backend, "model").vid; });
        backend.Transact([&] {
            backend.database.Execute(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                "INSERT INTO account (vid, record, nick, rank_point) SELECT 'p' || i, json_set(record, '$.vid', 'p' || "
                "i, '$.nick', 'Player' || i), 'Player' || i, rank_point FROM n, account WHERE account.vid = ?",
                {std::to_string(accounts), model});
            for (int i = 1; i <= kTimed; ++i) mSessions.push_back(backend.sessions.Open(Vid(i)));
        });
        // Each gives a wrong number, which spends its key, and then asks for a room again and keeps that key.
        for (int i = 1; i <= accounts; ++i) Guess(i, NewKey(i));
        for (int i = 1; i <= accounts; ++i) NewKey(i);
    }

    std::chrono::nanoseconds TimeJoinRoom(int player) {
        WebCall call{.name = std::string(JoinRoomReq::kName),
                     .body = Format(R"({{"vid":"{0}","champType":1,"deckIndex":0}})", Vid(player)),
                     .session = mSessions.at(player - 1)};
        const auto start = Clock::now();
        const std::string reply = AnswerWebRequest(backend, call);
        const auto spent = Clock::now() - start;
        if (reply.find(R"("retCode":0,)") == std::string::npos) throw std::runtime_error("JoinRoomReq: " + reply);
        return spent;
    }

    /// With a new key, as the game asks for one before each visit.
    std::chrono::nanoseconds TimeGuess(int player) {
        const std::string key = NewKey(player);
        const auto start = Clock::now();
        Guess(player, key);
        return Clock::now() - start;
    }

    TempFolder folder;
    Backend backend{folder.Path(), Files::ProgramFolder() + "/cdn", 1};

private:
    static std::string Vid(int player) { return Format("p{0}", player); }

    std::string NewKey(int player) {
        std::string key;
        backend.Transact([&] { key = backend.matches.Issue({.vid = Vid(player), .champion = 1, .deckIndex = 0}); });
        return key;
    }

    void Guess(int player, const std::string& key) {
        pack_LNP_MATCHING_FRIEND_GUEST visit;
        visit.user_vid = Vid(player);
        visit.match_key = key;
        visit.room_key = "00000";
        std::vector<uPacketData> frames;
        FrameCutter cutter;
        if (cutter.Feed(EncodeFrame(visit), frames) != FrameCutter::Status::Ok || frames.size() != 1) {
            throw std::runtime_error("a guess cannot be framed");
        }
        backend.Transact([&] { mHall.Receive(mLink, frames.front()); });
    }

    BattleHall mHall{backend};
    const LinkPtr mLink = std::make_shared<Unread>();
    std::vector<std::string> mSessions;
};

}  // namespace

namespace {

struct Medians {
    double guessUs = 0;
    double joinRoomUs = 0;
};

Medians Measure(int accounts) {
    Crowd crowd(accounts);
    std::vector<double> guesses, joins;
    for (int round = 0; round < kRounds; ++round) {
        for (int player = 1; player <= kTimed; ++player) {
            guesses.push_back(std::chrono::duration<double, std::micro>(crowd.TimeGuess(player)).count());
            joins.push_back(std::chrono::duration<double, std::micro>(crowd.TimeJoinRoom(player)).count());
        }
    }
    std::ranges::sort(guesses);
    std::ranges::sort(joins);
    return {guesses[guesses.size() / 2], joins[joins.size() / 2]};
}

void StandInManyAccounts(benchmark::State& state) {
    Medians few, many;
    for ([[maybe_unused]] auto run : state) {
        // The first crowd also warms the caches and the allocator up, so each size is measured after the other.
        Measure(kFew);
        many = Measure(kMany);
        few = Measure(kFew);
    }
    state.counters["guess_us_100"] = few.guessUs;
    state.counters["guess_us_10000"] = many.guessUs;
    state.counters["join_room_us_100"] = few.joinRoomUs;
    state.counters["join_room_us_10000"] = many.joinRoomUs;
    const double guessRatio = many.guessUs / few.guessUs, joinRatio = many.joinRoomUs / few.joinRoomUs;
    state.counters["guess_many_to_few"] = guessRatio;
    state.counters["join_room_many_to_few"] = joinRatio;
    if (guessRatio > kManyToFew || joinRatio > kManyToFew) {
        state.SkipWithError(Format("over budget: among {0} accounts a guess takes {1:F2}x and a JoinRoomReq {2:F2}x "
                                   "their time among {3} (at most {4}x)",
                                   kMany, guessRatio, joinRatio, kFew, kManyToFew)
                                .c_str());
    }
}
BENCHMARK(StandInManyAccounts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
