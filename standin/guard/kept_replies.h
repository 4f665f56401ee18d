// The replies to requests that spend or grant, kept so that a resent request is answered again and not carried out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    std::optional<Kept> Recall(const Request& request);
    /// Throws when a reply is kept for that key already: a kept reply is never replaced.
    void Keep(const Request& request, std::string_view reply);

    /// Where what is kept from now on can be undone to.
    size_t Mark() const { return mChanged.size(); }
    /// After what was done since the mark was undone: what it kept is not. What others kept stays held.
    void UndoTo(size_t mark);
    /// After a commit: nothing before it can be undone any more.
    void Committed();
    /// After a whole transaction was undone.
    void Forget();

private:
    /// What an account that kept a reply in this run keeps, so that it is not counted every time.
    struct Held {
        int count = 0;
        int64_t newest = 0;        ///< The number of its newest reply.
        int64_t numberedHere = 1;  ///< Each from this to the newest was given here, in turn.
    };

    Database& mDatabase;
    std::map<std::string, Held, std::less<>> mKept;
    /// The accounts whose replies were kept since the last commit, in turn.
    std::vector<std::string> mChanged;
};
