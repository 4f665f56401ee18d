// Brings players together, and leads each frame to its room.
#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "standin/battle/room.h"
#include "standin/guard/wrong_guesses.h"

/// Used inside `Backend::Transact`.
class BattleHall {
public:
    explicit BattleHall(Backend& backend) : mBackend(backend) {}

    void Receive(const LinkPtr& link, const uPacketData& frame);
    /// The link has closed: a waiting player has cancelled, and a seated one is away.
    void Drop(const Link& link);
    void Tick();

    /// The player's latest match, running or over; null when there was none.
    Room* RoomOf(const std::string& vid) const;

    /// The link waits for a match, or plays in one that has not ended.
    bool Seats(const Link& link) const;
    /// The link waits for a friend or a rival, and has no match in play yet.
    bool Waits(const Link& link) const;

    /// The numbers of the rooms whose hosts are waiting for a friend.
    std::vector<std::string> OpenRoomNumbers() const;
    /// The matches that have not ended, as of the last tick.
    size_t MatchesInPlay() const { return mRooms.size(); }

    BattleSettings settings;

private:
    struct Waiter {
        Entrant entrant;
        LinkPtr link;
        std::string roomNumber = {};  ///< A host's; empty in the ranked queue.
        std::optional<Instant> deadline = {};
    };

    void Dispatch(const LinkPtr& link, const uPacketData& frame);
    /// Checks a matching request. If it fails, the answer says why.
    template <class Request, class Answer>
    std::optional<Waiter> Check(const LinkPtr& link, const Request& request, Answer& answer);

    void QueueForRank(const LinkPtr& link, const uPacketData& frame);
    void Train(const LinkPtr& link, const uPacketData& frame);
    void Host(const LinkPtr& link, const uPacketData& frame);
    void Visit(const LinkPtr& link, const uPacketData& frame);
    void ArriveAfterMove(const LinkPtr& link, const uPacketData& frame);
    void Rejoin(const LinkPtr& link, const uPacketData& frame);

    /// Counts a wrong room number against the account. False once it has given too many of late.
    bool MayGuess(const std::string& vid, Instant now);
    std::optional<Waiter> TakeWaiter(const std::string& roomNumber);
    void OpenAgainstOpponent(RoomType type, const Waiter& player, int champion);
    /// With the dice of a new match.
    void Open(RoomType type, const std::array<Waiter, 2>& players);
    void Open(RoomType type, const std::array<Waiter, 2>& players, Dice& dice);
    Room* RoomOf(const Link& link) const;
    /// Null unless the key is that of the player's running match.
    Room* RunningRoom(const std::string& vid, const std::string& matchKey) const;

    Backend& mBackend;
    std::list<Waiter> mWaiters;
    /// The matches in play, each once; a match leaves at the first tick after its end.
    std::vector<std::shared_ptr<Room>> mRooms;
    /// Each player's latest match, in play or over, for the player's links and the admin's orders.
    std::map<std::string, std::shared_ptr<Room>> mRoomByVid;
    WrongGuesses mWrongGuesses;
};
