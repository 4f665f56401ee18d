// The backend's transactions, when requests come faster than they can be carried out one by one.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "net/records/web_records.h"
#include "platform/core/files.h"
#include "standin/accounts/account.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;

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
            backend.database.Run("CREATE TABLE note (text TEXT NOT NULL)");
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
    void Note(std::string_view text) { backend.database.Run("INSERT INTO note VALUES (?)", {text}); }
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        backend.Transact([&] { notes = backend.database.Run("SELECT text FROM note ORDER BY text"); });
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

TEST_F(Transactions, NoneIsToldThatItWasCarriedOutWhenTheirSharedCommitFails) {
    SetGems(500);
    backend.database.Run("PRAGMA foreign_keys = ON");
    backend.Transact([&] {
        backend.database.Run("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
        backend.database.Run(
            "CREATE TABLE child (parent INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED)");
    });

    std::string bought;
    std::optional<Caller> purchase;
    EXPECT_THROW(backend.Transact([&] {
        // Found wanting only by the commit.
        backend.database.Run("INSERT INTO child VALUES (1)");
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
