// The state that the web API, the admin endpoint and the battle server share.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "standin/accounts/account_store.h"
#include "standin/admin/orders.h"
#include "standin/admin/traffic.h"
#include "standin/cdn_tree.h"
#include "standin/database.h"
#include "standin/dice.h"
#include "standin/guard/kept_replies.h"
#include "standin/guard/sessions.h"
#include "standin/match_desk.h"
#include "standin/server_clock.h"
#include "standin/tables.h"

class BattleHall;

class Backend {
public:
    Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cdnFolder, uint64_t seed);

    /// Runs the work alone, and returns once what it did is committed. If it throws, nothing that it did to accounts
    /// is kept. Works that wait for their turn share one commit, each in a savepoint of its own, so that a busy
    /// stand-in writes its log once for all of them; a failed commit fails all of them. Transactions do not nest.
    void Transact(const std::function<void()>& work);
    /// Inside a transaction, before any account was changed: if the work throws, what it did is undone, the accounts
    /// that were handed out are forgotten, and the exception goes on while the transaction stays open.
    void Attempt(const std::function<void()>& work);

    // For any thread at any time.
    const CdnTree cdn;
    const Tables tables;
    Traffic traffic;

    // Only inside a transaction.
    Database database;
    AccountStore accounts;
    KeptReplies replies;
    Sessions sessions;
    ServerClock clock;
    Dice dice;
    MatchDesk matches;
    BattleHall* battles = nullptr;  ///< The `BattleServer`'s, while there is one.
    Switches switches;
    /// JSON texts laid over each new account in turn.
    std::vector<std::string> newAccountPatches;
    /// Whom an admin order means when it names nobody.
    std::string lastLoginVid;

private:
    /// The transaction that the works which came one after the other share, until one finds nobody waiting.
    struct Commit {
        int works = 0;
        std::exception_ptr failure;  ///< Set before `done`.
        std::atomic<bool> done = false;
    };

    void CommitNow(Commit& commit);

    std::mutex mMutex;
    /// Those that wait for their turn.
    std::atomic<int> mArriving = 0;
    std::shared_ptr<Commit> mOpen;
};
