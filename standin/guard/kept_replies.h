// The replies to requests that spend or grant, kept so that a resent request is answered again and not carried out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class Database;

/// Used inside `Backend::Transact`, so that a reply is kept if and only if what it tells of is kept.
class KeptReplies {
public:
    /// How many replies each account keeps at least; the oldest go first.
    static constexpr int kKeptPerAccount = 256;
    /// How many it may hold before the oldest go, all in one statement, until it holds `kKeptPerAccount` again.
    static constexpr int kMostKeptPerAccount = kKeptPerAccount + 32;
    /// A longer key is refused.
    static constexpr size_t kLongestKey = 128;
    /// How many accounts' counts are held at once; beyond them, all are let go, and each is counted again from the
    /// table when its account next keeps a reply.
    static constexpr size_t kMostCounted = 4096;

    /// One request, as all of its sends share it.
    struct Request {
        std::string vid;
        std::string key;     ///< The sender's "Idempotency-Key".
        std::string digest;  ///< Of the name and the body without its `pIndex`.

        /// The same, from the account that the route found for it.
        Request For(std::string accountVid) const;
    };
    struct Kept {
        std::string digest;
        std::string reply;
    };

    explicit KeptReplies(Database& database);

    /// The request with that key, from no account yet. Refuses a key that is too long, or a body that is no JSON
    /// object. It needs no transaction.
    static Request Identify(std::string_view name, std::string_view body, std::string_view key);

    /// The reply kept for the request's account and key, if there is one.
    std::optional<Kept> Find(const Request& request);
    /// Throws when a reply is kept for that key already: a kept reply is never replaced.
    void Keep(const Request& request, std::string_view reply);

private:
    /// What an account held after its newest reply was kept, so that its replies are not counted each time.
    struct Counted {
        std::string newestKey;
        int64_t newest = 0;  ///< The number of that reply; those after it are numbered from here.
        int count = 0;
    };

    /// Takes out what the account holds now: as it was counted, while its newest reply is still there, or counted
    /// again.
    Counted TakeCount(const std::string& vid);

    Database& mDatabase;
    std::map<std::string, Counted, std::less<>> mCounted;
};
