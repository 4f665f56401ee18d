// Where the web API and the battle server meet.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// What a player asked for in `JoinRoomReq`. The cards and skins are in the account.
struct MatchTicket {
    std::string vid;
    int champion = 0;
    int deckIndex = 0;
};

/// Used inside `Backend::Transact`. It lives in memory, as running matches do. A match's outcome goes into the
/// account: `lastMatch` answers `GameResultReq`, and `news.gameResult` reaches the lobby.
///
/// Each request finds its keys by an index, and keys that nobody used expire oldest first, so that what one costs
/// does not grow with the accounts.
class MatchDesk {
public:
    using Instant = std::chrono::steady_clock::time_point;
    /// Far longer than a player takes between asking for a room and entering one, even one who waits on the friend
    /// page before choosing to host or to visit.
    static constexpr std::chrono::hours kUnspentKeyLife{1};

    /// Where the battle server listens.
    std::string host = "127.0.0.1";
    int port = 0;

    /// Returns the match key. The player's earlier keys go, but for that of the match in play.
    std::string Issue(MatchTicket ticket, Instant now = std::chrono::steady_clock::now());
    /// Absent unless the key was issued to that player, and not too long ago.
    std::optional<MatchTicket> Check(const std::string& matchKey, const std::string& vid,
                                     Instant now = std::chrono::steady_clock::now()) const;
    /// The key enters no more matches. One that a match has begun with still rejoins it.
    void Spend(const std::string& matchKey);
    /// Those that may still enter a match.
    size_t UnspentKeys() const { return mTicketByKey.size(); }

    /// From here until `End`, `MyStatusReq` offers the player to rejoin with this key.
    void Begin(const std::string& vid, const std::string& matchKey);
    void End(const std::string& vid);
    std::optional<std::string> RunningKey(const std::string& vid) const;
    /// Whether any player's match is running.
    bool AnyRunning() const { return !mRunningKeyByVid.empty(); }

private:
    struct Issued {
        MatchTicket ticket;
        Instant at;
    };

    void ExpireBefore(Instant now);

    std::unordered_map<std::string, Issued> mTicketByKey;
    /// A player's unspent keys: at most the newest and that of the match in play.
    std::unordered_map<std::string, std::vector<std::string>> mKeysByVid;
    /// Every key as it was issued, oldest first; one that was spent since is passed over.
    std::deque<std::pair<Instant, std::string>> mIssued;
    std::map<std::string, std::string> mRunningKeyByVid;
};
