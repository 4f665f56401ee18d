// A running match with its players' links and its time limits.
#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "standin/battle/entrant.h"
#include "standin/battle/link.h"
#include "standin/battle/orders.h"

using Instant = std::chrono::steady_clock::time_point;

/// Absent for `BattleSettings::kNoLimit`.
std::optional<Instant> DeadlineIn(int milliseconds);

/// Used inside `Backend::Transact`. The match goes on while a player is away.
class Room {
public:
    /// The match draws from the dice, which are its own.
    Room(Backend& backend, const BattleSettings& settings, RoomType type, const std::array<Entrant, 2>& entrants,
         Dice& dice);

    /// Seats a player who has yet to load the battle.
    void Admit(int seat, const LinkPtr& link);
    /// Seats a player who lost the link, and sends the snapshot.
    void Readmit(int seat, const LinkPtr& link);
    void Unlink(const Link& link);

    /// A body that cannot be read throws a `ProtoError`.
    void Receive(int seat, const uPacketData& frame);
    /// Once for each link, when the developer tools are on: a rejoined game shows their panels again.
    void OfferDeveloperTools(int seat);
    /// Acts on a time limit that has run out.
    void Tick();
    void CarryOut(int seat, const MatchOrder& order);

    bool IsOver() const { return mMatch.GetPhase() == rules::Phase::Over; }
    bool IsLoading(int seat) const { return mSeats[seat].loading; }
    std::optional<int> SeatOf(const Link& link) const;
    int SeatOf(const std::string& vid) const { return mSeats[0].entrant.vid == vid ? 0 : 1; }
    MatchView View(int seat) const;

private:
    struct Seat {
        Entrant entrant;
        LinkPtr link;
        bool loading = true;  ///< The game can take no events yet, so they wait in the outbox.
        bool knowsDeveloperTools = false;
        pack_SNP_COMMON_JSON outbox;
        size_t outboxBytes = 0;  ///< Of the events' texts.
    };

    /// Whether the match carried out a move of the seat's turn, the one thing that plays a turn. A move that it
    /// refuses throws `rules::IllegalMove`.
    bool Dispatch(int seat, const uPacketData& frame);
    void Refuse(int seat, const std::string& reason);
    void RequireDeveloperTools() const;
    void Replace(int seat, const LinkPtr& link);
    void Hold(Seat& player, int event, std::string json);

    /// Ends every change: the automatic player's moves, the clock, the results, and one batch for each player.
    void Advance();
    bool MoveForSomeone();
    void WindClock();
    /// At the end of a turn's time: true when the player whose turn it was has now let two in a row run out with
    /// nothing sent, and so has lost.
    bool LoseForIdling();
    void HurryUp(int seconds);
    int SecondsLeft() const;
    void RecordResults();
    void Deliver();

    // In room_reports.cpp.
    std::vector<int> CardsToLoad(int seat) const;
    pack_SNP_LOAD_BATTLE LoadMessage(int seat) const;
    pack_SNP_RECONN_INFO Snapshot(int seat) const;

    Backend& mBackend;
    const BattleSettings mSettings;
    const RoomType mType;
    const std::string mId;
    std::array<Seat, 2> mSeats;
    rules::Match mMatch;
    Dice mOpponentDice;

    /// The wait that the clock was set for: the turn, and its phase with those of play as one.
    std::optional<std::pair<int, rules::Phase>> mTimedWait;
    std::optional<Instant> mDeadline;
    bool mHurried = false;
    /// Whether the player whose turn it is has sent a move in it, and whether its running out has been counted.
    bool mMovedInTurn = false;
    bool mIdleTurnCounted = false;
    /// Of each seat: its turns in a row that ran out with nothing sent.
    std::array<int, 2> mIdleTurns = {};
    bool mRecorded = false;
    std::vector<std::string> mComplaints;
    std::vector<std::string> mRefusals;
};
