// The battle server's admin commands.
#include <algorithm>

#include "standin/admin/admin.h"
#include "standin/backend.h"
#include "standin/battle/hall.h"

namespace {

void Expect(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

// Stops at the first broken rule by throwing, so the caller must run it before it stores anything.
void Validate(const BattleSettings& settings, const Tables& tables) {
    const auto isSeat = [](int seat) { return seat == 0 || seat == 1; };
    const auto isCard = [&](int tid) { return rules::IsPlayable(tables, tid); };
    const auto isRoll = [](int value) { return value >= 1 && value <= 6; };
    // A first seat that is not given counts as 0 here and passes.
    Expect(isSeat(settings.playerSeat) && isSeat(settings.rig.firstSeat.value_or(0)), "a seat is 0 or 1");
    Expect(settings.rig.maxTurn > 0, "a match needs a turn");
    for (const SeatRig& seat : settings.rig.seats) {
        Expect(std::ranges::all_of(seat.hand, isCard) && std::ranges::all_of(seat.draws, isCard), "no such card");
        Expect(std::ranges::all_of(seat.dice, isRoll), "the dice show 1 to 6");
        Expect(seat.gold >= 0, "gold cannot be owed");
    }
}

std::string SetBattleSettings(const std::string& order, Backend& backend) {
    const auto settings = FromJson<BattleSettings>(order);
    Validate(settings, backend.tables);
    // Replaces the whole set after the check: a refused order leaves the old settings in force,
    // and nothing carries over from them into the new ones.
    backend.battles->settings = settings;
    return "{}";
}

std::string OrderMatch(const std::string& text, Backend& backend) {
    const auto order = FromJson<MatchOrder>(text);
    // An order without a player means whoever logged in last.
    const std::string vid = order.vid.empty() ? backend.lastLoginVid : order.vid;
    // The hall still finds a room after its match has ended, until the player's next match
    // replaces it, so a finished match can be viewed too.
    Room* room = backend.battles->RoomOf(vid);
    Expect(room, "that player has had no match");
    room->CarryOut(room->SeatOf(vid), order);
    // Taken after the order is carried out, so the answer shows its effect.
    return ToJson(room->View(room->SeatOf(vid)));
}

std::string ListFriendRooms(const std::string&, Backend& backend) {
    return ToJson(backend.battles->OpenRoomNumbers());
}

const AdminRoute kRoutes[] = {
    {"battle-settings", SetBattleSettings}, {"match", OrderMatch}, {"friend-rooms", ListFriendRooms}};

}  // namespace
