// A room described whole: to a game that loads it, to one that rejoins it, and to a test.
#include <algorithm>

#include "standin/backend.h"
#include "standin/battle/match_view.h"
#include "standin/battle/room.h"
#include "standin/battle/rules/status.h"

namespace {

using rules::kSeats;
using rules::Phase;

constexpr const char* kStage = "stage_001";

// The position of each name is the number that the snapshot carries as its phase, from 0 for
// kBothChoose to 6 for kCards, so a new name in the middle would shift all those after it.
enum SnapshotPhase { kBothChoose, kOnlySeat0Chooses, kOnlySeat1Chooses, kNoInput, kDice, kShop, kCards };

SnapshotPhase SnapshotPhaseOf(const rules::Match& match) {
    switch (match.GetPhase()) {
        case Phase::Mulligan:
            // A seat that is no longer waited for has made its exchange. If seat 1 is done the
            // answer is that seat 0 alone chooses, and the other way round; with both still
            // awaited it is kBothChoose.
            return !match.WaitsFor(1) ? kOnlySeat0Chooses : !match.WaitsFor(0) ? kOnlySeat1Chooses : kBothChoose;
        case Phase::Dice: return kDice;
        case Phase::Shop: return kShop;
        case Phase::Cards: return kCards;
        // The phases in which neither player has a move to make, such as the handover between
        // turns, end up here.
        default: return kNoInput;
    }
}

SHOT_CHAMP_STAT ShotOf(const PLAYER_INFO& profile) {
    SHOT_CHAMP_STAT shot;
    shot.champ_class = profile.char_class;
    shot.nick_name = profile.nick_name;
    shot.rank_score = profile.rank_score;
    shot.ranking = profile.ranking;
    shot.challenger_score = profile.challenger_score;
    shot.champ_skin = profile.champ_skin;
    shot.card_skin = profile.card_skin;
    shot.dice_skin = profile.dice_skin;
    shot.level = profile.level;
    shot.exp = profile.exp;
    return shot;
}

}  // namespace

/// The game loads models only for the cards listed, so the list takes in whatever those can make.
std::vector<int> Room::CardsToLoad(int seat) const {
    std::vector<int> cards = mSeats[seat].entrant.lineup.deck;
    // Looks through the list before adding, so a card made by several others is listed once.
    // Copies that the deck itself holds stay as they are.
    const auto add = [&](int tid) {
        if (std::ranges::count(cards, tid) == 0) cards.push_back(tid);
    };
    std::ranges::for_each(mSettings.rig.seats[seat].hand, add);
    std::ranges::for_each(mSettings.rig.seats[seat].draws, add);
    // Goes by index and reads the size afresh because `add` grows the vector during the loop,
    // which would invalidate iterators. Added cards are visited in turn: if A summons B and B
    // changes into C, a deck of A alone yields A, B, C. Cards that make each other do not loop for
    // ever, since `add` skips what is listed.
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto* skill = mBackend.tables.Find<uSkillTemplate>(cards[i]);
        // A card without a skill row gets effect 0, which equals neither effect below, so `skill`
        // is not dereferenced when it is null.
        const auto effect = static_cast<rules::Effect>(skill ? skill->miSkillType : 0);
        if (effect == rules::Effect::Summon || effect == rules::Effect::ChangeCard) add(skill->miopt_val_0);
    }
    return cards;
}

pack_SNP_LOAD_BATTLE Room::LoadMessage(int seat) const {
    pack_SNP_LOAD_BATTLE load;
    load.my_guid = seat;
    load.room_id = mId;
    load.max_turn = mMatch.MaxTurn();
    load.cells = {rules::kCellTypes.begin(), rules::kCellTypes.end()};
    load.map_name = kStage;
    for (const int each : kSeats) {
        // The profile is copied into the message, so the seat number and the longer deck written
        // next leave the entrant's own profile alone.
        PLAYER_INFO& player = load.players.emplace_back(mSeats[each].entrant.profile);
        player.guid = each;
        player.deck = CardsToLoad(each);
    }
    return load;
}

pack_SNP_RECONN_INFO Room::Snapshot(int seat) const {
    const rules::State& state = mMatch.GetState();
    pack_SNP_RECONN_INFO info;
    info.battle_room_status = IsOver() ? 1 : 0;
    info.curr_turn_id = mMatch.TurnSeat();
    info.curr_turn_phase = SnapshotPhaseOf(mMatch);
    info.curr_turn_count = mMatch.Turn();
    // Stays 0 until the room has set mHurried, and also during a handover, when no turn is running
    // down.
    info.left_hurry_up_time = mHurried && mMatch.GetPhase() != Phase::Handover ? SecondsLeft() : 0;
    info.max_turn = mMatch.MaxTurn();
    info.is_fever = state.fever;
    info.my_guid = seat;
    info.room_id = mId;
    info.room_type = static_cast<int>(mType);
    info.cells = {rules::kCellTypes.begin(), rules::kCellTypes.end()};
    info.map_name = kStage;
    for (const int each : kSeats) {
        SHOT_CHAMP_STAT& player = info.players.emplace_back(ShotOf(mSeats[each].entrant.profile));
        player.status = rules::StatusOf(state.Champion(each)).text;
        // The hand is told in two ways: in full detail through HandStatus for the seat that
        // receives the snapshot, and through HandBacks for its rival. Both players' load lists are
        // sent alike.
        player.hand_cards = each == seat ? HandStatus(mMatch.GetBattle(), each) : HandBacks(state.sides[each]);
        player.deck = CardsToLoad(each);
    }
    for (const rules::Unit& minion : state.minions) {
        SHOT_MINION_STAT& shot = info.minions.emplace_back();
        shot.tid = minion.card->miTID;
        shot.owner = minion.owner;
        shot.status = rules::StatusOf(minion).text;
    }
    return info;
}

// Takes the state of play from ViewOf and adds what the room alone knows: its id, the links, and
// the complaints and refusals so far.
MatchView Room::View(int seat) const {
    MatchView view = ViewOf(mMatch);
    view.roomId = mId;
    view.mySeat = seat;
    for (const int each : kSeats) {
        view.seats[each].tid = mSeats[each].entrant.lineup.champion;
        view.seats[each].linked = mSeats[each].link != nullptr;
    }
    view.complaints = mComplaints;
    view.refusals = mRefusals;
    return view;
}
