// Where the web API and the battle server meet.
#pragma once

#include <map>
#include <optional>
#include <string>

/// What a player asked for in `JoinRoomReq`. The cards and skins are in the account.
struct MatchTicket {
    std::string vid;
    int champion = 0;
    int deckIndex = 0;
};

/// Used inside `Backend::Transact`. It lives in memory, as running matches do. A match's outcome goes into the
/// account: `lastMatch` answers `GameResultReq`, and `news.gameResult` reaches the lobby.
class MatchDesk {
public:
    /// Where the battle server listens.
    std::string host = "127.0.0.1";
    int port = 0;

    /// Returns the match key.
    std::string Issue(MatchTicket ticket);
    /// Absent unless the key was issued to that player.
    std::optional<MatchTicket> Check(const std::string& matchKey, const std::string& vid) const;
    /// The key enters no more matches. One that a match has begun with still rejoins it.
    void Spend(const std::string& matchKey) { mTicketByKey.erase(matchKey); }

    /// From here until `End`, `MyStatusReq` offers the player to rejoin with this key.
    void Begin(const std::string& vid, const std::string& matchKey);
    void End(const std::string& vid);
    std::optional<std::string> RunningKey(const std::string& vid) const;
    /// Whether any player's match is running.
    bool AnyRunning() const { return !mRunningKeyByVid.empty(); }

private:
    std::map<std::string, MatchTicket> mTicketByKey;
    std::map<std::string, std::string> mRunningKeyByVid;
};
