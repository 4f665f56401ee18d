// One match from the deal to the result: requests in, events out. It knows neither sockets nor clocks.
#pragma once

#include <optional>
#include <stdexcept>

#include "standin/battle/rules/choices.h"
#include "standin/battle/rules/rig.h"

namespace rules {

/// What a player brings. The champion has a row, and every card is playable.
struct Lineup {
    int champion = 0;
    std::vector<int> deck = {};
    std::map<int, int> cardLevels = {};  ///< Level 1 where there is none.
};

struct Setup {
    std::array<Lineup, 2> lineups = {};
    bool training = false;
    MatchRig rig = {};
    uint64_t seed = 0;
};

/// What the match waits for. A handover is the wait between turns, for both players' playback to catch up.
enum class Phase { Loading, Mulligan, Dice, Shop, Cards, Handover, Over };

struct Outcome {
    enum Cause { kKnockOut = 1, kSurrender, kOutOfTurns };
    static constexpr int kDraw = -1;

    int winner = kDraw;
    Cause cause = kKnockOut;
};

/// A request that the rules do not allow. It has changed nothing.
struct IllegalMove : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Match {
public:
    Match(const Tables& tables, const Setup& setup);

    // A player's requests. The first three are ignored when they come late; so is a trade, but it is always answered.
    void Loaded(int seat);
    void MarkForMulligan(int seat, const std::vector<int>& cids);
    void ReadyForTurn(int seat);
    void Mulligan(int seat, const std::vector<int>& cids);
    /// Gauge step 1 rolls 1 to 3, and step 2 rolls 4 to 6. A forced value from 1 to 6 overrides it.
    void Roll(int seat, int gaugeStep, int forced = 0);
    /// Outside the seat's shop, or where the trade is not allowed, each does nothing but tell the seat its champion
    /// and hand again, and returns false.
    bool Buy(int seat, int tid);
    bool Sell(int seat, int tid);
    void CloseShop(int seat);
    void Summon(int seat, int cid, int cell);
    void Cast(int seat, int cid, int skillTid, Choice choice);
    void EndTurn(int seat);
    void Surrender(int seat);
    void Emote(int seat, int emotion);
    void DrawChosenCard(int seat, int tid);
    void MakeHandFree(int seat);

    void HurryUp(int secondsLeft);
    /// Stops waiting, and does for the players whatever is still due.
    void TimeOut();
    /// Gives back the cards or the dice that the game put away when it sent a request that was then refused.
    void Remind(int seat);
    /// Tells what a snapshot has no place for.
    void TellGauge(int seat);

    std::vector<Event> TakeEvents() { return mBattle.events.Take(); }

    const Battle& GetBattle() const { return mBattle; }
    const State& GetState() const { return mBattle.state; }
    Phase GetPhase() const { return mPhase; }
    bool IsInTurn() const { return mPhase == Phase::Dice || mPhase == Phase::Shop || mPhase == Phase::Cards; }
    bool WaitsFor(int seat) const { return IsInTurn() ? seat == mTurnSeat : mPhase != Phase::Over && !mReady[seat]; }
    int Turn() const { return mTurn; }
    int MaxTurn() const { return mRig.maxTurn; }
    int TurnSeat() const { return mTurnSeat; }
    const std::optional<Outcome>& GetOutcome() const { return mOutcome; }

private:
    void Deal(int seat, const Lineup& lineup, bool training);
    void Enter(Phase phase);
    /// True when the other player was ready already.
    bool BecomeReady(int seat);
    void Start();
    void Exchange(int seat, const std::vector<int>& cids);

    void StartTurn();
    void AnnounceTheEnd();
    void OpenDice();
    void CastDice(int value);
    void Walk();
    void OpenShop();
    void Arrive();
    void OpenCards();
    void FinishTurn();

    /// Settles the board. False when that has ended the match.
    bool GoesOn();
    void Finish(Outcome::Cause cause, int winner);
    void TellHands();
    void RequireTurn(int seat, Phase phase) const;
    Card RequireCard(int seat, int cid) const;
    Unit& Mover() { return mBattle.state.Champion(mTurnSeat); }

    Battle mBattle;
    MatchRig mRig;
    Phase mPhase = Phase::Loading;
    std::array<bool, 2> mReady = {};
    std::array<std::vector<int>, 2> mMarked;
    std::array<size_t, 2> mRolls = {};
    int mTurn = 0;
    int mTurnSeat = 0;
    std::optional<Outcome> mOutcome;

    struct ThisTurn {
        int stepsLeft = 0;
        bool passedShop = false;
        bool rolledAgain = false;
        bool timedOut = false;
    } mThisTurn;
};

}  // namespace rules
