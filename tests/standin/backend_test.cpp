// The backend's transactions, when requests come faster than they can be carried out one by one, and databases that
// earlier versions stored.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "net/records/web_records.h"
#include "platform/core/files.h"
#include "standin/accounts/account.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/database.h"
#include "standin/guard/kept_replies.h"
#include "standin/refusal.h"
#include "standin/server_clock.h"
#include "standin/web/web_api.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using namespace std::chrono_literals;

constexpr int Code(ReturnCode code) {
    return static_cast<int>(code);
}

/// A thread that runs one piece of work, and tells when it has begun to wait for something.
class Caller {
public:
    explicit Caller(std::function<void()> work)
        : mThread([this, work = std::move(work)] {
              mTask = gettid();
              work();
          }) {}

    /// Until it sleeps, as it does once it waits for its turn.
    void AwaitWaiting() const {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (const pid_t task = mTask; task != 0) {
                std::ifstream stat(fmt::format("/proc/self/task/{}/stat", task));
                std::string line((std::istreambuf_iterator<char>(stat)), {});
                const size_t state = line.rfind(')') + 2;
                if (state < line.size() && line[state] == 'S') return;
            }
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "the caller never waited";
    }

private:
    std::atomic<pid_t> mTask = 0;
    std::jthread mThread;
};

class Transactions : public testing::Test {
protected:
    Transactions() {
        backend.Transact([&] {
            Account& account = OpenAccount(backend, "Ann");
            account.gem = 0;
            ann = account.vid;
            session = backend.sessions.Open(ann);
            backend.database.Execute("CREATE TABLE note (text TEXT NOT NULL)");
        });
    }

    /// A purchase of a GP pouch, for 50 gems, under its own key.
    std::string Buy(const std::string& key) {
        WebCall call{.name = std::string(ShopBuyProductReq::kName),
                     .body = fmt::format(R"({{"vid":"{}","product_id":101,"buyCnt":1}})", ann),
                     .session = session,
                     .repeatKey = key};
        return AnswerWebRequest(backend, call);
    }
    void Note(std::string_view text) { backend.database.Execute("INSERT INTO note VALUES (?)", {text}); }
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        backend.Transact([&] { notes = backend.database.Texts("SELECT text FROM note ORDER BY text"); });
        return notes;
    }
    int Gems() {
        int gems = 0;
        backend.Transact([&] { gems = backend.accounts.Find(ann)->gem; });
        return gems;
    }
    void SetGems(int gems) {
        backend.Transact([&] { backend.accounts.Find(ann)->gem = gems; });
    }

    const TempFolder folder;
    Backend backend{folder.Path(), Files::ProgramFolder() + "/cdn", 1};
    std::string ann, session;
};

}  // namespace

TEST_F(Transactions, ThoseThatWaitedTheirTurnTogetherKeepEachItsOwnOutcome) {
    std::string refused;
    bool thrown = false;
    std::optional<Caller> purchase, failing, plain;
    backend.Transact([&] {
        Note("first");
        // They come while this one holds the turn, and are carried out after it, before one commit.
        purchase.emplace([&] { refused = Buy("key.1"); });
        purchase->AwaitWaiting();
        failing.emplace([&] {
            try {
                backend.Transact([&] {
                    Note("undone");
                    throw std::runtime_error("a fault");
                });
            } catch (const std::runtime_error&) {
                thrown = true;
            }
        });
        failing->AwaitWaiting();
        plain.emplace([&] { backend.Transact([&] { Note("plain"); }); });
        plain->AwaitWaiting();
    });
    purchase.reset();
    failing.reset();
    plain.reset();

    EXPECT_EQ(FromJson<AckBase>(refused).retCode, Code(ReturnCode::NotEnoughGems));
    EXPECT_TRUE(thrown);
    EXPECT_THAT(Notes(), ElementsAre("first", "plain"));
    // The refusal was kept with its own request: the key is not carried out now that the gems are there.
    SetGems(500);
    EXPECT_EQ(Buy("key.1"), refused);
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(FromJson<AckBase>(Buy("key.2")).retCode, 0);
    EXPECT_EQ(Gems(), 450);
}

TEST_F(Transactions, AKeptRefusalLeavesNothingOfWhatItsRequestHadDoneAndTheOthersInItsCommitKeepTheirs) {
    std::string taken;
    backend.Transact([&] {
        taken = OpenAccount(backend, "Bob").nick;
        backend.accounts.Find(ann)->gp = 0;
        // A new day, which the account's next request starts before it is carried out.
        backend.clock.MoveTo(backend.clock.Now() + ServerClock::kSecondsPerDay);
    });
    const auto record = [&] {
        std::string json;
        backend.Transact([&] { json = ToJson(*backend.accounts.Find(ann)); });
        return json;
    };
    const auto send = [&](std::string_view name, const std::string& fields, const std::string& key) {
        WebCall call{.name = std::string(name),
                     .body = fmt::format(R"({{"vid":"{}",{}}})", ann, fields),
                     .session = session,
                     .repeatKey = key};
        return AnswerWebRequest(backend, call);
    };
    // A GP pack is counted against the day's before it is paid for; a nickname is looked for among all accounts once
    // what the request changed is written out.
    const auto pack = [&] { return send(ShopBuyProductReq::kName, R"("product_id":702,"buyCnt":1)", "key.pack"); };
    const auto rename = [&] { return send(NickChangeReq::kName, R"("nick":)" + ToJson(taken), "key.nick"); };
    Account expected;
    FillFromJson(record(), expected);
    expected.gem += 7;

    // Both refused in one commit with a change of the same account between them.
    std::string bought, renamed;
    std::optional<Caller> buying, granting, renaming;
    backend.Transact([&] {
        buying.emplace([&] { bought = pack(); });
        buying->AwaitWaiting();
        granting.emplace([&] { backend.Transact([&] { backend.accounts.Find(ann)->gem += 7; }); });
        granting->AwaitWaiting();
        renaming.emplace([&] { renamed = rename(); });
        renaming->AwaitWaiting();
    });
    buying.reset();
    granting.reset();
    renaming.reset();

    EXPECT_EQ(FromJson<AckBase>(bought).retCode, Code(ReturnCode::NotEnoughGp));
    EXPECT_EQ(FromJson<AckBase>(renamed).retCode, Code(ReturnCode::NameTaken));
    EXPECT_EQ(record(), ToJson(expected));
    // Now that the pack could be paid for, its key still tells the refusal, and nothing is carried out.
    backend.Transact([&] { backend.accounts.Find(ann)->gp = 1000; });
    expected.gp = 1000;
    EXPECT_EQ(pack(), bought);
    EXPECT_EQ(rename(), renamed);
    EXPECT_EQ(record(), ToJson(expected));
}

TEST_F(Transactions, NoneIsToldThatItWasCarriedOutWhenTheirSharedCommitFails) {
    SetGems(500);
    backend.database.Execute("PRAGMA foreign_keys = ON");
    backend.Transact([&] {
        backend.database.Execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
        backend.database.Execute(
            "CREATE TABLE child (parent INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED)");
    });

    std::string bought;
    std::optional<Caller> purchase;
    EXPECT_THROW(backend.Transact([&] {
        // Found wanting only by the commit.
        backend.database.Execute("INSERT INTO child VALUES (1)");
        purchase.emplace([&] { bought = Buy("key.1"); });
        purchase->AwaitWaiting();
    }),
                 std::runtime_error);
    purchase.reset();

    EXPECT_EQ(FromJson<AckBase>(bought).retCode, Code(ReturnCode::ServerFault));
    EXPECT_EQ(Gems(), 500);
    // Nothing was kept for the key, so a resend carries the purchase out.
    EXPECT_EQ(FromJson<AckBase>(Buy("key.1")).retCode, 0);
    EXPECT_EQ(Gems(), 450);
}

TEST_F(Transactions, ManyWhoWaitedTheirTurnAreEachChargedOnceForWhatTheirKeptRepliesSay) {
    // More than one commit takes, so that some wait for the next: good purchases, resends, refusals, faults and
    // requests that are no purchase at all, each kept or not as it is alone.
    constexpr int kKeys = 24;
    constexpr int kAffordable = 16;
    SetGems(kAffordable * 50);
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back(fmt::format("run.{}", i));
    const std::string longest(KeptReplies::kLongestKey, 'k');
    keys.push_back(longest);
    const std::string good = fmt::format(R"({{"vid":"{}","product_id":101,"buyCnt":1}})", ann);
    const auto send = [&](const std::string& key, const std::string& body) {
        WebCall call{.name = std::string(ShopBuyProductReq::kName), .body = body, .session = session, .repeatKey = key};
        return AnswerWebRequest(backend, call);
    };

    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> repliesByKey;
    std::vector<std::string> unkept;
    int thrown = 0;
    std::vector<std::unique_ptr<Caller>> callers;
    // Those that are no request at all are refused before they wait for their turn.
    const auto add = [&](std::function<void()> work, bool waits = true) {
        callers.push_back(std::make_unique<Caller>(std::move(work)));
        if (waits) callers.back()->AwaitWaiting();
    };
    backend.Transact([&] {
        for (int round = 0; round < 3; ++round) {
            for (const std::string& key : keys) {
                add([&, key] {
                    const std::string reply = send(key, good);
                    const std::scoped_lock lock(mutex);
                    repliesByKey[key].push_back(reply);
                });
            }
            add([&] {
                try {
                    backend.Transact([&] {
                        backend.accounts.Find(ann)->gem = 0;
                        throw std::runtime_error("a fault");
                    });
                } catch (const std::runtime_error&) {
                    const std::scoped_lock lock(mutex);
                    ++thrown;
                }
            });
            for (const std::string& body : {std::string("not json"), std::string("[]"), good}) {
                add(
                    [&, body, round] {
                        const std::string key = body == good ? longest + "k" : fmt::format("bad.{}", round);
                        const std::string reply = send(key, body);
                        const std::scoped_lock lock(mutex);
                        unkept.push_back(reply);
                    },
                    body == good);
            }
        }
    });
    callers.clear();

    EXPECT_EQ(thrown, 3);
    for (const std::string& reply : unkept) EXPECT_EQ(FromJson<AckBase>(reply).retCode, Code(ReturnCode::BadRequest));
    int bought = 0;
    for (const std::string& key : keys) {
        const auto& replies = repliesByKey[key];
        ASSERT_EQ(replies.size(), 3u) << key;
        EXPECT_THAT(replies, testing::Each(replies.front())) << "every send of " << key << " hears its first reply";
        const int code = FromJson<AckBase>(replies.front()).retCode;
        EXPECT_THAT(code, testing::AnyOf(0, Code(ReturnCode::NotEnoughGems))) << replies.front();
        if (code == 0) ++bought;
    }
    EXPECT_EQ(bought, kAffordable);
    EXPECT_EQ(Gems(), 0);

    // What was told is committed: a stand-in started afresh on the same folder answers every key again as it was,
    // and charges nothing more.
    Backend again(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    again.Transact([&] { again.accounts.Find(ann)->gem = 500; });
    for (const std::string& key : keys) {
        WebCall call{.name = std::string(ShopBuyProductReq::kName), .body = good, .session = session, .repeatKey = key};
        EXPECT_EQ(AnswerWebRequest(again, call), repliesByKey[key].front()) << key;
    }
    int gems = 0;
    again.Transact([&] { gems = again.accounts.Find(ann)->gem; });
    EXPECT_EQ(gems, 500);
}

TEST_F(Transactions, AFullDatabaseFailsOnlyWhatItMustAndLeavesNoTransactionOpen) {
    SetGems(500);
    std::string bought;
    std::optional<Caller> purchase, filling;
    // A full file may undo the whole transaction, and with it what the others did: then all of them fail.
    bool allFailed = false;
    try {
        backend.Transact([&] {
            // Room for a purchase, not for a large note.
            const int pages = std::stoi(backend.database.FirstText("PRAGMA page_count").value());
            backend.database.Execute(fmt::format("PRAGMA max_page_count = {}", pages + 16).c_str());
            purchase.emplace([&] { bought = Buy("key.1"); });
            purchase->AwaitWaiting();
            filling.emplace([&] { EXPECT_ANY_THROW(backend.Transact([&] { Note(std::string(1 << 20, 'x')); })); });
            filling->AwaitWaiting();
        });
    } catch (const std::runtime_error&) {
        allFailed = true;
    }
    filling.reset();
    purchase.reset();
    backend.database.Execute("PRAGMA max_page_count = 1000000");

    // Whatever the purchase heard is what its account holds, and its key tells the same again.
    const bool charged = FromJson<AckBase>(bought).retCode == 0;
    if (allFailed) EXPECT_FALSE(charged) << bought;
    EXPECT_EQ(Gems(), charged ? 450 : 500) << bought;
    const std::string again = Buy("key.1");
    if (charged) EXPECT_EQ(again, bought);
    EXPECT_EQ(Gems(), 450);
    EXPECT_THAT(Notes(), ElementsAre());
}

TEST_F(Transactions, WorksFromManyThreadsAtOnceAreEachCarriedOutOnceOrUndoneAndAllReturn) {
    // Whichever thread runs the queue hands it on when others came meanwhile; a work that throws, or whose thread
    // runs the others', is no different.
    constexpr int kThreads = 12, kWorks = 150, kThrowsEvery = 7;
    std::atomic<int> thrown = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kWorks; ++i) {
                    try {
                        backend.Transact([&] {
                            ++backend.accounts.Find(ann)->gem;
                            Note(fmt::format("{}.{}", t, i));
                            if ((t * kWorks + i) % kThrowsEvery == 0) throw std::runtime_error("a fault");
                        });
                    } catch (const std::runtime_error&) {
                        ++thrown;
                    }
                }
            });
        }
    }
    int undone = 0;
    for (int n = 0; n < kThreads * kWorks; ++n) undone += n % kThrowsEvery == 0;
    EXPECT_EQ(thrown, undone);
    EXPECT_EQ(Gems(), kThreads * kWorks - undone);
    EXPECT_EQ(Notes().size(), static_cast<size_t>(kThreads * kWorks - undone));
}

TEST(KeptReplies, WorksThatShareCommitsAndAreUndoneAfterKeepingLeaveEachAccountItsNewestReplies) {
    // Works of three accounts from many threads, so that they share commits. Those of the first are often undone
    // after they kept their reply; those of the second often keep one, undo what they did so far, and go on;
    // early on, a few of the first undo the whole transaction, as SQLite does when it undoes it itself, and with it
    // what the third kept. An undoing has the account counted again; one that is missed leaves a number unused among
    // the newest, which are trimmed as if it were held, or a trimming undone that is taken for done.
    const TempFolder folder;
    Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    constexpr int kThreads = 8, kWorks = 240;
    const std::string vids[] = {"1", "2", "3"};
    const auto request = [](const std::string& vid, const std::string& key) {
        return KeptReplies::Request{.vid = vid, .key = key, .digest = std::string(32, 'd')};
    };
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> ranInTurn;  // by account, as the works ran
    std::set<std::string> told;                                 // whose works returned
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kWorks; ++i) {
                    const int account = (t + i) % 3;
                    const std::string& vid = vids[account];
                    const std::string key = fmt::format("{}.{}", t, i);
                    const bool often = i / 3 % 3 == 0;
                    try {
                        backend.Transact([&] {
                            if (account == 1 && often) {
                                backend.replies.Keep(request(vid, key + ".undone"), "undone");
                                backend.UndoWork();
                            }
                            backend.replies.Keep(request(vid, key), key);
                            {
                                const std::scoped_lock lock(mutex);
                                ranInTurn[vid].push_back(key);
                            }
                            if (account == 0 && often) throw std::runtime_error("undone after its reply was kept");
                            if (account == 0 && i < 60 && i % 10 == 0) {
                                backend.database.Execute("ROLLBACK");
                                throw std::runtime_error("the whole transaction was undone");
                            }
                        });
                        const std::scoped_lock lock(mutex);
                        told.insert(key);
                    } catch (const std::runtime_error&) {
                    }
                }
            });
        }
    }

    backend.Transact([&] {
        for (const std::string& vid : vids) {
            std::vector<std::string> kept;
            for (const std::string& key : ranInTurn[vid]) {
                if (told.contains(key)) kept.push_back(key);
            }
            const int held =
                std::stoi(backend.database.FirstText("SELECT count(*) FROM kept_reply WHERE vid = ?", {vid}).value());
            ASSERT_GT(kept.size(), size_t{KeptReplies::kMostKeptPerAccount}) << vid;
            EXPECT_GE(held, KeptReplies::kKeptPerAccount) << vid;
            EXPECT_LE(held, KeptReplies::kMostKeptPerAccount) << vid;
            // The newest are all there, and only what was told kept.
            for (size_t n = kept.size() - KeptReplies::kKeptPerAccount; n < kept.size(); ++n) {
                const auto reply = backend.replies.Find(request(vid, kept[n]));
                ASSERT_TRUE(reply) << vid << " " << kept[n] << ", " << kept.size() - n << " from the newest";
                EXPECT_EQ(reply->reply, kept[n]);
            }
            for (const std::string& key : backend.database.Texts("SELECT key FROM kept_reply WHERE vid = ?", {vid})) {
                EXPECT_TRUE(told.contains(key)) << vid << " " << key;
            }
        }
    });
}

TEST_F(Transactions, APurchaseWhoseReplyIsKeptWritesLittleMoreToTheLogThanOneWithout) {
    SetGems(1'000'000'000);
    // Enough before that the account holds as many replies as it may, and its oldest go while it is measured.
    for (int i = 0; i < KeptReplies::kMostKeptPerAccount; ++i) Buy(fmt::format("before.{}", i));
    const auto framesWritten = [&](const std::function<void(int)>& buy) {
        // The log starts again from nothing, once the checkpointer's thread is not copying it, and the purchases
        // write less than that thread waits for.
        while (backend.database.FirstText("PRAGMA wal_checkpoint(TRUNCATE)") != "0") std::this_thread::sleep_for(1ms);
        constexpr int kPurchases = 96;
        for (int i = 0; i < kPurchases; ++i) buy(i);
        constexpr uintmax_t kHeader = 32, kFrame = 4096 + 24;
        return static_cast<double>((std::filesystem::file_size(folder / "standin.db-wal") - kHeader) / kFrame) /
               kPurchases;
    };
    const double unkept = framesWritten([&](int) { Buy(""); });
    const double kept = framesWritten([&](int i) { Buy(fmt::format("measured.{}", i)); });
    EXPECT_EQ(Gems(), 1'000'000'000 - 50 * (KeptReplies::kMostKeptPerAccount + 2 * 96));
    // The reply's own page, and now and then another as the account's replies grow and its oldest go.
    EXPECT_LT(kept, unkept + 2.5) << unkept;
}

TEST(KeptReplies, AnAccountKeepsItsNewestRepliesAcrossRestarts) {
    const TempFolder folder;
    int keys = 0;
    // Stopped with fewer than the bound, at it, and beyond it, so that the oldest go both in a run that numbered
    // them all and in one that found some numbered before.
    for (const int count : {250, 30, 40, 300}) {
        Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
        for (int i = 0; i < count; ++i, ++keys) {
            backend.Transact([&] {
                backend.replies.Keep({.vid = "1", .key = fmt::format("k.{}", keys), .digest = std::string(32, 'd')},
                                     std::to_string(keys));
            });
        }
        backend.Transact([&] {
            const int held =
                std::stoi(backend.database.FirstText("SELECT count(*) FROM kept_reply WHERE vid = '1'").value());
            EXPECT_GE(held, std::min(keys, KeptReplies::kKeptPerAccount)) << keys;
            EXPECT_LE(held, KeptReplies::kMostKeptPerAccount) << keys;
            // They are the newest: none is missing from the oldest held to the last.
            for (int key = keys - held; key < keys; ++key) {
                const auto kept = backend.replies.Find({.vid = "1", .key = fmt::format("k.{}", key), .digest = {}});
                ASSERT_TRUE(kept) << key << " of " << keys;
                EXPECT_EQ(kept->reply, std::to_string(key));
            }
        });
    }
}

TEST(StoredDatabases, OfTheVersionBeforeKeepTheirKeptRepliesAndFindTheirPlayersByNameAndRank) {
    const TempFolder folder;
    const auto record = [](std::string vid, std::string nick, int rankPoint, int lastPlace) {
        Account account;
        account.vid = std::move(vid);
        account.nick = std::move(nick);
        account.rankPoint = rankPoint;
        if (lastPlace > 0) account.lastSeason = RankingInfo{.ranking = lastPlace};
        return ToJson(account);
    };
    {
        // The tables as that version made them.
        Database before(folder / "standin.db");
        for (const char* sql : {
                 "CREATE TABLE account (vid TEXT PRIMARY KEY, record TEXT NOT NULL)",
                 "CREATE TABLE identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL, secret TEXT NOT NULL DEFAULT '')",
                 "CREATE INDEX account_nick ON account (json_extract(record, '$.nick'))",
                 "CREATE INDEX account_rank ON account (json_extract(record, '$.rankPoint'))",
                 "CREATE INDEX account_last_place ON account (json_extract(record, '$.lastSeason.ranking'))",
                 "CREATE TABLE kept_reply (seq INTEGER PRIMARY KEY AUTOINCREMENT, vid TEXT NOT NULL, "
                 "key TEXT NOT NULL, digest TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (vid, key))",
                 "CREATE INDEX kept_reply_age ON kept_reply (vid, seq)",
             }) {
            before.Execute(sql);
        }
        before.Execute("INSERT INTO account VALUES ('1', ?), ('2', ?)",
                       {record("1", "Ann", 95, 0), record("2", "Bob", 10, 3)});
        // Bob's replies were kept before and after Ann's, which the numbers alone tell.
        for (int i = 0; i < 3; ++i) {
            for (const char* vid : {"2", "1"}) {
                before.Execute(
                    "INSERT INTO kept_reply (vid, key, digest, reply) VALUES (?, ?, ?, ?)",
                    {vid, fmt::format("old.{}", i), std::string(32, 'd'), fmt::format("reply {}{}", vid, i)});
            }
        }
    }

    Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    backend.Transact([&] {
        Account& ann = *backend.accounts.Find("1");
        Account& bob = *backend.accounts.Find("2");
        EXPECT_TRUE(backend.accounts.IsNickTaken("Ann", bob));
        EXPECT_FALSE(backend.accounts.IsNickTaken("Ann", ann));
        EXPECT_THAT(backend.accounts.RankedFrom(91), ElementsAre(&ann));
        EXPECT_THAT(backend.accounts.PlacedLastSeason(), ElementsAre(&bob));
        // Changed, they are found by what they hold now.
        bob.nick = "Robert";
        bob.rankPoint = 100;
        ann.lastSeason = RankingInfo{.ranking = 1};
    });
    backend.Transact([&] {
        const Account& ann = *backend.accounts.Find("1");
        const Account& bob = *backend.accounts.Find("2");
        EXPECT_FALSE(backend.accounts.IsNickTaken("Bob", ann));
        EXPECT_TRUE(backend.accounts.IsNickTaken("Robert", ann));
        EXPECT_THAT(backend.accounts.RankedFrom(91), UnorderedElementsAre(&ann, &bob));
        EXPECT_THAT(backend.accounts.PlacedLastSeason(), UnorderedElementsAre(&ann, &bob));
    });

    const auto old = [](const char* vid, int i) {
        return KeptReplies::Request{.vid = vid, .key = fmt::format("old.{}", i), .digest = std::string(32, 'd')};
    };
    backend.Transact([&] {
        EXPECT_EQ(backend.replies.Find(old("1", 2))->reply, "reply 12");
        EXPECT_EQ(backend.replies.Find(old("2", 0))->reply, "reply 20");
        EXPECT_THROW(backend.replies.Keep(old("1", 0), "another"), std::runtime_error) << "never replaced";
    });
    // Ann's oldest go first, and then those that came after them; Bob keeps his.
    const auto keepNew = [&](int count) {
        for (int i = 0; i < count; ++i) {
            backend.Transact([&] {
                backend.replies.Keep(KeptReplies::Identify(GemToGpReq::kName, "{}", fmt::format("new.{}", i)).For("1"),
                                     "new");
            });
        }
    };
    // Ann holds her three and as many new ones as fill the bound.
    keepNew(KeptReplies::kMostKeptPerAccount - 3);
    backend.Transact([&] {
        EXPECT_EQ(backend.replies.Find(old("1", 0))->reply, "reply 10");
        EXPECT_EQ(backend.replies.Find(old("1", 2))->reply, "reply 12");
    });
    backend.Transact(
        [&] { backend.replies.Keep(KeptReplies::Identify(GemToGpReq::kName, "{}", "last").For("1"), "new"); });
    backend.Transact([&] {
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(backend.replies.Find(old("1", i))) << i;
        EXPECT_EQ(backend.replies.Find(old("2", 0))->reply, "reply 20");
        const auto newest = KeptReplies::Identify(
            GemToGpReq::kName, "{}",
            fmt::format("new.{}", KeptReplies::kMostKeptPerAccount - 3 - (KeptReplies::kKeptPerAccount - 1)));
        EXPECT_EQ(backend.replies.Find(newest.For("1"))->reply, "new") << "the newest are kept";
        const int count =
            std::stoi(backend.database.FirstText("SELECT count(*) FROM kept_reply WHERE vid = '1'").value());
        EXPECT_GE(count, KeptReplies::kKeptPerAccount);
        EXPECT_LE(count, KeptReplies::kMostKeptPerAccount);
    });
}

TEST(StoredDatabases, OfTheVersionBeforeOutlastAStartKilledWhileTheyAreMovedOver) {
    const TempFolder folder;
    constexpr int kAccounts = 2000, kReplies = 20000;
    {
        Database before(folder / "standin.db");
        for (const char* sql : {
                 "CREATE TABLE account (vid TEXT PRIMARY KEY, record TEXT NOT NULL)",
                 "CREATE TABLE identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL, secret TEXT NOT NULL DEFAULT '')",
                 "CREATE INDEX account_nick ON account (json_extract(record, '$.nick'))",
                 "CREATE TABLE kept_reply (seq INTEGER PRIMARY KEY AUTOINCREMENT, vid TEXT NOT NULL, "
                 "key TEXT NOT NULL, digest TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (vid, key))",
                 "CREATE INDEX kept_reply_age ON kept_reply (vid, seq)",
             }) {
            before.Execute(sql);
        }
        before.Execute("BEGIN");
        for (int i = 0; i < kAccounts; ++i) {
            Account account;
            account.vid = std::to_string(i);
            account.nick = fmt::format("player {}", i);
            before.Execute("INSERT INTO account VALUES (?, ?)", {account.vid, ToJson(account)});
        }
        for (int i = 0; i < kReplies; ++i) {
            before.Execute("INSERT INTO kept_reply (vid, key, digest, reply) VALUES (?, ?, ?, ?)",
                           {std::to_string(i % kAccounts), fmt::format("old.{}", i), std::string(32, 'd'),
                            fmt::format("reply {}", i)});
        }
        before.Execute("COMMIT");
    }

    // Started and killed at ever later moments, some of them while the tables are being moved over, until a start
    // is done before its kill.
    for (int delay = 0;; delay += 3) {
        ASSERT_LT(delay, 5000) << "the start never ended";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) break;
    }

    Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    backend.Transact([&] {
        EXPECT_EQ(backend.database.FirstText("SELECT count(*) FROM kept_reply"), std::to_string(kReplies));
        EXPECT_EQ(backend.replies.Find({.vid = "7", .key = "old.4007", .digest = {}})->reply, "reply 4007");
        Account& someone = *backend.accounts.Find("1");
        EXPECT_TRUE(backend.accounts.IsNickTaken("player 1999", someone));
        EXPECT_FALSE(backend.accounts.IsNickTaken("player 1", someone));
    });
}

TEST(StoredDatabases, OfTheLastVersionAnswerAKeptPurchaseAgainWithoutChargingItAndLoseTheirOldestFirst) {
    const TempFolder folder;
    std::string ann, session;
    {
        Backend first(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
        first.Transact([&] {
            Account& account = OpenAccount(first, "Ann");
            account.gem = 1'000'000;
            ann = account.vid;
            session = first.sessions.Open(ann);
        });
    }
    const std::string body = fmt::format(R"({{"vid":"{}","product_id":101,"buyCnt":1}})", ann);
    const auto buy = [&](Backend& backend, const std::string& key) {
        WebCall call{.name = std::string(ShopBuyProductReq::kName), .body = body, .session = session, .repeatKey = key};
        return AnswerWebRequest(backend, call);
    };
    // Every key in the order in which its reply was kept.
    std::vector<std::string> keys;
    const std::string boughtReply = R"({"retCode":0,"data":{"kept":"before the restart"}})";
    {
        // The table as that version made it and wrote it, its numbers bound as texts. The oldest came over from the
        // version before, whose numbers, shared by all accounts, leave gaps between one account's.
        Database before(folder / "standin.db");
        before.Execute("DROP TABLE kept_reply");
        before.Execute(
            "CREATE TABLE kept_reply (vid TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, digest TEXT NOT "
            "NULL, reply TEXT NOT NULL, PRIMARY KEY (vid, key)) WITHOUT ROWID");
        constexpr const char* kInsert =
            "INSERT INTO kept_reply (vid, key, seq, digest, reply) VALUES (?, ?, ? + 0, ?, ?)";
        before.Execute("BEGIN");
        for (int i = 0; i < KeptReplies::kMostKeptPerAccount - 1; ++i) {
            keys.push_back(fmt::format("old.{}", i));
            const int seq = i < 100 ? 3 * i : 200 + i;
            before.Execute(kInsert, {ann, keys.back(), std::to_string(seq), std::string(32, 'd'), "an old reply"});
        }
        keys.emplace_back("bought");
        before.Execute(kInsert, {ann, keys.back(), std::to_string(200 + KeptReplies::kMostKeptPerAccount),
                                 KeptReplies::Identify(ShopBuyProductReq::kName, body, "bought").digest, boughtReply});
        before.Execute("COMMIT");
    }

    Backend backend(folder.Path(), Files::ProgramFolder() + "/cdn", 1);
    const auto gems = [&] {
        int held = 0;
        backend.Transact([&] { held = backend.accounts.Find(ann)->gem; });
        return held;
    };
    EXPECT_EQ(buy(backend, "bought"), boughtReply);
    EXPECT_EQ(gems(), 1'000'000) << "carried out again";
    // Past the bound twice: the oldest go first, gaps and all.
    constexpr int kNew = 40;
    for (int i = 0; i < kNew; ++i) {
        keys.push_back(fmt::format("new.{}", i));
        EXPECT_NE(buy(backend, keys.back()), boughtReply);
    }
    EXPECT_EQ(gems(), 1'000'000 - 50 * kNew);
    EXPECT_EQ(buy(backend, "bought"), boughtReply);
    EXPECT_EQ(buy(backend, "new.0"), buy(backend, "new.0"));
    EXPECT_EQ(gems(), 1'000'000 - 50 * kNew);

    backend.Transact([&] {
        const auto held = static_cast<size_t>(
            backend.database.Rows("SELECT count(*) FROM kept_reply WHERE vid = ?", {ann}).front().Number(0));
        EXPECT_GE(held, size_t{KeptReplies::kKeptPerAccount});
        EXPECT_LE(held, size_t{KeptReplies::kMostKeptPerAccount});
        // The newest so many, and none older.
        for (size_t n = 0; n < keys.size(); ++n) {
            EXPECT_EQ(backend.replies.Find({.vid = ann, .key = keys[n], .digest = {}}).has_value(),
                      n >= keys.size() - held)
                << keys[n];
        }
    });
}
