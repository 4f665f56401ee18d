// What a game would know of a match from its events alone, with the checks that the game makes.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "proto/server_messages.h"
#include "standin/battle/orders.h"
#include "standin/tables.h"

/// Shares no code with the rules. It throws at an event that the game could not follow.
class Mirror {
public:
    /// A cell for a minion; for a skill, the request's select type and index.
    struct Aim {
        int type = 0;
        int index = 0;
    };
    struct Card {
        int ia = 0, cid = 0, tid = 0, cst = 0, cs = 0;
        FIELDS(ia, cid, tid, cst, cs);
    };

    Mirror(const Tables& tables, int seat) : mTables(&tables), mSeat(seat) {}
    void Restore(const pack_SNP_RECONN_INFO& snapshot);

    void Apply(int index, const std::string& json);
    /// What must hold once a batch has been played.
    void CheckBatch() const;
    /// Empty when the mirror agrees with the server.
    std::string Difference(const MatchView& server) const;

    int Seat() const { return mSeat; }
    std::vector<Card> Hand() const;
    /// Everything that the game would offer; empty when it would refuse the card.
    std::vector<Aim> Aims(const Card& card) const;

    std::set<int> seen;

private:
    struct Pack {
        int hp = 0, a_power = 0;
        FIELDS(hp, a_power);
    };
    struct Actor {
        int type = 0, oid = 0, hp = 0, mp = 0, gold = 0, cellpos = 1000, eff = 0;
        Pack sbase = {}, sitem = {}, sbuff = {}, saura = {};
        int owner = 0, tid = 0;
        FIELDS(type, oid, hp, mp, gold, cellpos, eff, sbase, sitem, sbuff, saura);

        int MaxHp() const { return sbase.hp + sitem.hp + sbuff.hp + saura.hp; }
        int Attack() const { return std::max(sbase.a_power + sitem.a_power + sbuff.a_power + saura.a_power, 0); }
    };

    void CheckBrackets(int index, JsonValue event);
    void Update(JsonValue status);
    void AddMinion(JsonValue status, int owner, int tid);
    void Deal(int seat, int cid);
    void Remove(int seat, int cid);
    void TakeStatuses(JsonValue list);
    std::vector<int> Walk(int least, int most) const;

    const Tables* mTables;
    int mSeat;
    std::map<int, Actor> mActors = {{0, {.owner = 0}}, {1, {.owner = 1}}};
    std::array<std::vector<int>, 2> mHands;
    std::map<int, Card> mCards;
    std::map<int, int> mTrapCells;
    int mOpenBracket = 0;
    bool mBracketTakesParts = false;
};
