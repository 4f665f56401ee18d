// What a test can set for the battle server, order it to do, and read from it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "standin/battle/rules/rig.h"

/// Admin command `battle-settings`. A match keeps the settings that it began with.
struct BattleSettings {
    static constexpr int kNoLimit = -1;

    // Real milliseconds, or `kNoLimit`.
    int rankWaitMs = 3000;  ///< For a second player, before the automatic one steps in.
    int friendRoomMs = 190'000;
    int loadMs = 120'000;
    int mulliganMs = 60'000;
    int turnMs = 90'000;
    int handoverMs = 60'000;     ///< For the players' playback to reach the end of a turn.
    int hurryMs = 15'000;        ///< How long before the end of a mulligan or a turn the warning comes.
    int guessWindowMs = 60'000;  ///< In which an account may give a few wrong room numbers.

    bool developerTools = false;  ///< Shows the developer panels, and accepts their requests.
    bool moveServer = false;      ///< Has the players connect anew before the match loads.

    int playerSeat = 0;         ///< Against the automatic player. Of two people, the first to come has seat 0.
    int opponentChampion = 0;   ///< 0 for any.
    bool opponentIdle = false;  ///< The automatic player only rolls and passes.
    /// In place of the automatic player's name, or in training of its string key. Not checked as a nickname is.
    std::optional<std::string> opponentName = {};
    MatchRig rig = {};

    FIELDS(rankWaitMs, friendRoomMs, loadMs, mulliganMs, turnMs, handoverMs, hurryMs, guessWindowMs, developerTools,
           moveServer, playerSeat, opponentChampion, opponentIdle, opponentName, rig);
};

/// Admin command `match`, for a player's latest match. It answers with a `MatchView` of the state afterwards.
struct MatchOrder {
    std::string vid = {};  ///< Empty for the last to log in.

    int event = 0;  ///< Sends this player an event of that index, with `text` as its JSON.
    int error = 0;  ///< Sends this player a server error of that code, with `text` as its message.
    std::string text = "{}";
    int hurryUp = 0;       ///< Warns that this many seconds are left.
    bool timeOut = false;  ///< The running time limit ends now.
    int delayMs = 0;       ///< What the player is sent in that time goes out at its end, in order.
    bool garble = false;   ///< The next body that the player is sent becomes other bytes of the same length.
    bool silence = false;  ///< The player's link stays open, but nothing passes either way.
    bool cut = false;      ///< Closes the player's link.

    FIELDS(vid, event, error, text, hurryUp, timeOut, delayMs, garble, silence, cut);
};

struct UnitView {
    int id = 0;
    int tid = 0;  ///< Of the champion or the card.
    int owner = 0;
    int cell = 0;
    int health = 0;
    int maxHealth = 0;
    int attack = 0;
    int flags = 0;

    FIELDS(id, tid, owner, cell, health, maxHealth, attack, flags);
};

struct CardView {
    int cid = 0;
    int tid = 0;
    bool usable = false;

    FIELDS(cid, tid, usable);
};

struct SeatView : UnitView {
    int mana = 0;
    int maxMana = 0;
    int gold = 0;
    int spellPower = 0;
    int armor = 0;
    std::array<int, 4> items = {};
    std::vector<CardView> hand;
    bool linked = false;

    FIELDS_AFTER(UnitView, mana, maxMana, gold, spellPower, armor, items, hand, linked);
};

struct MatchView {
    std::string roomId;
    std::string phase;  ///< loading, mulligan, dice, shop, cards, handover or over.
    int turn = 0;
    int turnSeat = 0;
    int mySeat = 0;
    bool fever = false;
    std::optional<int> winner;  ///< A seat, or -1 for a draw.
    std::array<SeatView, 2> seats;
    std::vector<UnitView> minions;
    std::vector<int> trapCells;
    /// What the players' games have reported about hands that disagree with the server's.
    std::vector<std::string> complaints;
    /// The requests that were refused, by the reason given.
    std::vector<std::string> refusals;

    const SeatView& Me() const { return seats.at(mySeat); }
    const SeatView& Enemy() const { return seats.at(1 - mySeat); }

    FIELDS(roomId, phase, turn, turnSeat, mySeat, fever, winner, seats, minions, trapCells, complaints, refusals);
};
