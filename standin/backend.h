// The state that the web API, the admin endpoint and the battle server share.
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "standin/accounts/account_store.h"
#include "standin/admin/orders.h"
#include "standin/admin/traffic.h"
#include "standin/cdn_tree.h"
#include "standin/database.h"
#include "standin/dice.h"
#include "standin/guard/disk_floor.h"
#include "standin/guard/kept_replies.h"
#include "standin/guard/new_accounts.h"
#include "standin/guard/sessions.h"
#include "standin/match_desk.h"
#include "standin/server_clock.h"
#include "standin/tables.h"

class BattleHall;

class Backend {
public:
    /// Without a seed, the game's chance comes from the system's secure source.
    Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cdnFolder,
            std::optional<uint64_t> seed);

    /// Runs the work alone, and returns once what it did is committed. If it throws, nothing that it did to accounts
    /// is kept. Works that wait for their turn share one commit, each in a savepoint of its own, so that a busy
    /// stand-in writes its log once for all of them; a failed commit fails all of them. They are run one after the
    /// other on the thread of the first, while the others wait. Transactions do not nest.
    void Transact(const std::function<void()>& work);
    /// Inside a work: undoes what it did so far, and forgets the accounts that were handed out. The work goes on, and
    /// what it does next is kept with it.
    void UndoWork();

    // For any thread at any time.
    const CdnTree cdn;
    const Tables tables;
    Traffic traffic;
    Chance chance;
    DiskFloor disk;

    // Only inside a transaction.
    Database database;
    AccountStore accounts;
    KeptReplies replies;
    Sessions sessions;
    NewAccounts newAccounts;
    ServerClock clock;
    MatchDesk matches;
    BattleHall* battles = nullptr;  ///< The `BattleServer`'s, while there is one.
    Switches switches;
    /// JSON texts laid over each new account in turn.
    std::vector<std::string> newAccountPatches;
    /// Whom an admin order means when it names nobody.
    std::string lastLoginVid;

private:
    /// A work that waits for its turn, and then for its commit.
    struct Queued {
        enum State : int { Waiting, Done, Runs };
        const std::function<void()>* work = nullptr;
        std::exception_ptr failure;
        /// `Runs` when its thread is to run the queue.
        std::atomic<int> state = Waiting;
        std::atomic<bool> told = false;
    };

    Queued* TakeQueued();
    static void Tell(Queued& queued, Queued::State state);
    /// On the thread whose work is first in the queue: runs it and those that come while it runs, each in a
    /// savepoint of its own, commits them together, tells them, and hands the queue on to whoever came meanwhile.
    void RunQueued();
    /// What failed with the work when it took the others' part of the transaction too.
    std::exception_ptr RunOne(Queued& queued);

    std::mutex mQueueMutex;
    std::deque<Queued*> mQueue;
    /// Whether a thread runs the queue.
    bool mRunning = false;
};
