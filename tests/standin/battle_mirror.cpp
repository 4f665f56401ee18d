/*
 * Rebuilds a battle from the events one seat receives, and throws when an event contradicts the
 * state built so far. Apply takes the events in order, checks how they are bracketed and then
 * changes the actors, hands, card statuses and traps; Restore fills actors, hands and cards from a
 * snapshot instead. From this state Aims derives where a card can be played, which CheckBatch
 * holds against the usable mark on each card. Difference compares the state with the server's
 * view.
 */
#include "tests/standin/battle_mirror.h"

#include <fmt/ranges.h>

#include "data/tables/card_tables.h"

namespace {

// The first two are bits of an actor's eff, the third is a bit of a card row's miAttribute.
constexpr int kHide = 2, kElusive = 256, kWideSummon = 512;

// Callers put changes such as erase, exchange and emplace inside the condition, so it has to be
// evaluated in every build, unlike that of an assert.
void Assume(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error("the game assumes that " + std::string(what));
}

JsonValue At(JsonValue object, std::string_view key) {
    const auto value = object.Find(key);
    // The message is built only on a miss, which spares turning every object into text.
    if (!value) Assume(false, fmt::format("{} has {}", object.ToText(), key));
    return *value;
}

int Int(JsonValue object, std::string_view key) {
    return static_cast<int>(At(object, key).AsInteger());
}

std::vector<int> Ints(JsonValue object, std::string_view key) {
    std::vector<int> numbers;
    ReadJson(At(object, key), numbers);
    return numbers;
}

int Next(int cell, bool upwards) {
    // The board is a ring of cells 0 to 9, and 1000 is off it: the first step from there lands on
    // 0 either way. Adding 9 steps down without going negative, so 0 leads to 9.
    return cell == 1000 ? 0 : (cell + (upwards ? 1 : 9)) % 10;
}

}  // namespace

void Mirror::Restore(const pack_SNP_RECONN_INFO& snapshot) {
    for (const int seat : {0, 1}) {
        const SHOT_CHAMP_STAT& player = snapshot.players.at(seat);
        // Update refuses an unknown oid, so both champions must be in mActors before this runs.
        Update(JsonDocument(*player.status).Root());
        for (const Card& card : FromJson<std::vector<Card>>(*player.hand_cards)) {
            // A tid of 0 is a face-down card: the other seat's cards must have it, and the own
            // ones must not.
            Assume((card.tid != 0) == (seat == mSeat), "only its own cards are face up");
            Deal(seat, card.cid);
            mCards[card.cid] = card;
        }
    }
    for (const auto& minion : snapshot.minions)
        AddMinion(JsonDocument(*minion.status).Root(), minion.owner, minion.tid);
}

// Events 71, 74 and 111 open a result, and 72, 75 and 112 close it; mOpenBracket holds the opener,
// or 0 outside. Parts may come only inside a result whose opener had a positive skill_id, so a 117
// after a 71 with skill_id 0 throws.
void Mirror::CheckBrackets(int index, JsonValue event) {
    const std::map<int, int> openerByCloser = {{72, 71}, {75, 74}, {112, 111}};
    if (index == 71 || index == 74 || index == 111) {
        Assume(std::exchange(mOpenBracket, index) == 0, "results do not nest");
        mBracketTakesParts = Int(event, "skill_id") > 0;
    } else if (openerByCloser.contains(index)) {
        Assume(std::exchange(mOpenBracket, 0) == openerByCloser.at(index), "a result ends as it began");
    } else if (index == 106 || (index >= 115 && index <= 125)) {
        Assume(mOpenBracket != 0 && mBracketTakesParts, "a part belongs to a result");
        Assume(mOpenBracket != 74 || (index >= 117 && index <= 122), "a trap has only hits and targets");
        Assume(index != 124 || mOpenBracket == 111, "only a skill lays a trap");
    }
}

// An index without a case below changes no state, but it still lands in `seen`, where WaitFor
// looks for it.
void Mirror::Apply(int index, const std::string& json) {
    seen.insert(index);
    const JsonDocument document(json);
    const JsonValue event = document.Root();
    CheckBrackets(index, event);
    const auto each = [](JsonValue list, auto use) {
        for (JsonValue::Items items(list); items.Next();) use(items.value);
    };

    switch (index) {
        case 35:
            for (const int cid : Ints(event, "mulligan_cards0")) Deal(0, cid);
            for (const int cid : Ints(event, "mulligan_cards1")) Deal(1, cid);
            break;
        case 43:
            for (const int cid : Ints(event, "del_cid")) Remove(Int(event, "actor_guid"), cid);
            for (const int cid : Ints(event, "add_cid")) Deal(Int(event, "actor_guid"), cid);
            break;
        case 50:
            Assume(Ints(event, "curr_pos") == std::vector{mActors[0].cellpos, mActors[1].cellpos}, "nobody jumps");
            break;
        case 51:
        case 121: Deal(Int(event, "actor_guid"), Int(event, "cid")); break;
        case 57: TakeStatuses(event); break;
        case 62: Assume(Int(event, "dice_value") >= 1 && Int(event, "dice_value") <= 6, "a roll is 1 to 6"); break;
        case 63: {
            Actor& champion = mActors.at(Int(event, "actor_guid"));
            Assume(Int(event, "pos") == champion.cellpos, "a walk starts where the champion stands");
            // Seat 0 walks up and the other seat down: three steps from cell 1 take seat 1 over 0
            // and 9 to 8.
            for (int i = Int(event, "step"); i > 0; --i) champion.cellpos = Next(champion.cellpos, champion.owner == 0);
            break;
        }
        case 71:
            Remove(Int(event, "actor_guid"), Int(At(event, "cstat"), "cid"));
            AddMinion(At(event, "stat"), Int(event, "actor_guid"), Int(At(event, "cstat"), "tid"));
            break;
        case 74: mTrapCells.erase(Int(event, "gimmick_id")); break;
        case 85: each(event, [&](JsonValue status) { Update(status); }); break;
        case 95:
        case 117:
        case 118:
        case 119:
        case 120: Update(At(event, "stat")); break;
        case 100:
            Update(At(event, "attacker_stat"));
            Update(At(event, "defender_stat"));
            break;
        case 107: Assume(mActors.at(Int(event, "champ_id")).hp == 0, "the fallen have no health"); break;
        case 108:
            // The dead go before the stats are read, so a stat that still names one of them fails
            // in Update. An unknown id erases nothing and throws.
            each(At(event, "minions"),
                 [&](JsonValue dead) { Assume(mActors.erase(Int(dead, "minion_id")), "it lived"); });
            each(At(event, "stats"), [&](JsonValue status) { Update(status); });
            break;
        case 111:
            Assume(mActors.contains(Int(event, "oid")), "a skill's user is on the board");
            // Only type 2 takes a card from a hand. The oid serves as the seat here, because
            // champions are stored under their seat number.
            if (Int(event, "type") == 2) Remove(Int(event, "oid"), Int(At(event, "cstat"), "cid"));
            break;
        // Moves the actor ahead of its next status, which must report this same cell.
        case 116: mActors.at(Int(event, "oid")).cellpos = Int(event, "cell_pos"); break;
        case 123: AddMinion(At(event, "stat"), Int(event, "actor_guid"), Int(event, "card_tid")); break;
        case 124: mTrapCells[Int(event, "oid")] = Int(event, "gimmick_pos"); break;
        case 125:
            for (const int cid : Ints(event, "cids")) Remove(Int(event, "actor_guid"), cid);
            break;
        case 402:
            // Changes the stored tid first; otherwise the next status with the new tid would fail
            // in TakeStatuses.
            each(event, [&](JsonValue change) { mCards.at(Int(change, "cid")).tid = Int(change, "card_decc"); });
            break;
    }
}

void Mirror::Update(JsonValue status) {
    Assume(mActors.contains(Int(status, "oid")), "a status is of somebody on the board");
    Actor& actor = mActors.at(Int(status, "oid"));
    // ReadJson overwrites the actor in place, so the old cell and type are kept for the check.
    // With type 0 no status has been read yet, and the first one may set any cell.
    const int cell = actor.cellpos;
    const bool known = actor.type != 0;
    ReadJson(status, actor);
    Assume(!known || actor.cellpos == cell, "only a move changes a cell");
    Assume(actor.hp >= 0 && actor.hp <= actor.MaxHp() && actor.mp >= 0 && actor.gold >= 0, "no stat is out of range");
}

void Mirror::AddMinion(JsonValue status, int owner, int tid) {
    // The entry must exist before Update can fill it. emplace leaves an existing actor alone and
    // reports false, so a reused id throws.
    Assume(mActors.emplace(Int(status, "oid"), Actor{.owner = owner, .tid = tid}).second, "a minion's id is new");
    Update(status);
    const auto sharesCell = [&](auto& each) {
        return each.second.tid && each.second.cellpos == Int(status, "cellpos");
    };
    // The new minion is already counted, so a third one on a cell throws. Actors with tid 0 take
    // no room.
    Assume(std::ranges::count_if(mActors, sharesCell) <= 2, "a cell has room for two minions");
}

void Mirror::Deal(int seat, int cid) {
    // Checked before adding: with a limit of 5, the fifth card fits and the sixth throws.
    Assume(cid > 0 && std::ssize(mHands.at(seat)) < mTables->Number("maxhand"), "a card fits into the hand");
    mHands[seat].push_back(cid);
}

void Mirror::Remove(int seat, int cid) {
    // Exactly one match is required, so a card dealt twice fails here as well. Its entry in mCards
    // remains.
    Assume(std::erase(mHands.at(seat), cid) == 1, "a card that leaves a hand was in it");
}

void Mirror::TakeStatuses(JsonValue list) {
    std::vector<Card> cards;
    ReadJson(list, cards);
    for (const Card& card : cards) {
        Assume(std::ranges::count(mHands[mSeat], card.cid) == 1, "it hears only of its own cards");
        // emplace yields the old entry if there is one, so a first status passes and a later one
        // must keep its tid. The line below then takes over the other values.
        Assume(mCards.emplace(card.cid, card).first->second.tid == card.tid, "a card's change is announced");
        mCards[card.cid] = card;
    }
}

// Throws for a dealt card whose status has not come yet, so it suits the end of a batch rather
// than the middle.
std::vector<Mirror::Card> Mirror::Hand() const {
    std::vector<Card> hand;
    for (const int cid : mHands[mSeat]) {
        Assume(mCards.contains(cid), "a card comes with its status");
        hand.push_back(mCards.at(cid));
    }
    return hand;
}

void Mirror::CheckBatch() const {
    Assume(mOpenBracket == 0, "a result ends in its batch");
    // The usable marks are compared only while the champion is on the ring and no 33 has been
    // seen.
    const bool canPlay = mActors.at(mSeat).cellpos != 1000 && !seen.contains(33);
    for (const Card& card : Hand()) {
        if (canPlay) Assume((card.ia == 1) != Aims(card).empty(), fmt::format("{} is usable as it finds", card.tid));
    }
}

std::vector<int> Mirror::Walk(int least, int most) const {
    const int start = mActors.at(mSeat).cellpos;
    // Parentheses matter: this makes one copy of start if least is 0, and none otherwise. From
    // cell 9, a walk of 0 to 1 gives 9, 0, 8. A distance of 5 lists the opposite cell twice, once
    // from each side.
    std::vector<int> cells(least == 0, start);
    for (const bool upwards : {true, false}) {
        for (int step = 1, cell = Next(start, upwards); step <= most; ++step, cell = Next(cell, upwards)) {
            if (step >= least) cells.push_back(cell);
        }
    }
    return cells;
}

// An empty result means the card cannot be played now. The index of an aim depends on its type: a
// cell for -1 and 3, an actor's id for 1 and 2.
std::vector<Mirror::Aim> Mirror::Aims(const Card& card) const {
    const Actor& me = mActors.at(mSeat);
    if ((card.cst == 1 && me.gold < card.cs) || (card.cst == 2 && me.mp < card.cs)) return {};

    std::vector<Aim> aims;
    const uCardTemplate& row = *mTables->Find<uCardTemplate>(card.tid);
    if (row.miCardType != 1) {
        const bool wide = row.miAttribute & kWideSummon;
        for (const int cell :
             wide ? Walk(row.miOptValue0, row.miOptValue1) : Walk(0, mTables->Number("summon_posselect"))) {
            const auto blocks = [&](auto& each) {
                const Actor& actor = each.second;
                // An actor of type 1 blocks its cell for a summon, whoever owns it; for card
                // 20010060 only the own ones do.
                return actor.type == 1 && actor.cellpos == cell && (card.tid != 20010060 || actor.owner == mSeat);
            };
            if (std::ranges::none_of(mActors, blocks)) aims.push_back({-1, cell});
        }
        return aims;
    }

    const uSkillTemplate& skill = *mTables->Find<uSkillTemplate>(card.tid);
    // These kinds do not look at the board, so they have aims wherever the actors stand.
    if (skill.misel_type == 10 || skill.misel_type == 14) return {{0, 0}};
    if (skill.misel_type == 13) return {{4, 1}, {4, -1}};
    for (const int cell : Walk(skill.mitg_dist_min, skill.mitg_dist_max)) {
        // Aims at the cell itself, so an empty one counts; the kinds below need an actor standing
        // there.
        if (skill.misel_type == 12) {
            aims.push_back({3, cell});
            continue;
        }
        for (const auto& [id, actor] : mActors) {
            const bool mine = actor.owner == mSeat;
            const bool wounded = actor.hp < actor.MaxHp();
            // In these filters the row names who is allowed and the comparison finds who is not:
            // 31 keeps the own side and 32 the other. Likewise 52 keeps type 2 or the unhurt,
            // depending on the field.
            if (actor.cellpos != cell || skill.misel_friend == (mine ? 32 : 31)) continue;
            if (skill.misel_champ == (actor.type == 2 ? 52 : 51) || skill.miSpecialType == (wounded ? 52 : 51))
                continue;
            // Elusive actors are out of reach for both sides, hidden ones only for the other side.
            if ((actor.eff & kElusive) || ((actor.eff & kHide) && !mine)) continue;
            // This card also needs gold for its target's cost: with 3 gold, a target that costs 4
            // is left out.
            if (card.tid == 10004130 && mTables->Find<uCardTemplate>(actor.tid)->miCost > me.gold) continue;
            aims.push_back({actor.type == 2 ? 1 : 2, id});
        }
    }
    return aims;
}

// Returns an empty text if both agree. Rows are compared by position, so the server's seats and
// then its minions must come in the order of mActors, and hands in the order of dealing.
std::string Mirror::Difference(const MatchView& server) const {
    using Rows = std::vector<std::vector<int>>;
    const auto rowOf = [](const UnitView& unit) {
        return std::vector{unit.id, unit.owner, unit.cell, unit.health, unit.maxHealth, unit.attack, unit.flags};
    };
    Rows mine, theirs;
    for (const auto& [id, actor] : mActors) {
        mine.push_back({id, actor.owner, actor.cellpos, actor.hp, actor.MaxHp(), actor.Attack(), actor.eff});
    }
    for (const SeatView& seat : server.seats) theirs.push_back(rowOf(seat));
    for (const UnitView& minion : server.minions) theirs.push_back(rowOf(minion));
    for (const SeatView& seat : server.seats) {
        mine.push_back({mActors.at(seat.id).mp, mActors.at(seat.id).gold});
        theirs.push_back({seat.mana, seat.gold});
        mine.push_back(mHands[seat.id]);
        // Adds the row even for an empty hand, to pair with the one from mHands.
        theirs.emplace_back();
        for (const CardView& card : seat.hand) theirs.back().push_back(card.cid);
    }
    // Works one way: each trap known here must be on the server exactly once, but further server
    // traps are not reported. A missing trap returns before the rows are compared.
    for (const auto& [id, cell] : mTrapCells) {
        if (std::ranges::count(server.trapCells, cell) != 1) return fmt::format("no trap on {}", cell);
    }
    return mine == theirs ? "" : fmt::format("game {}\nserver {}", mine, theirs);
}
