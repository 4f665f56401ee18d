/*
 * Checks freshly parsed records against the board's limits. Each RequireBounds overload picks the
 * ids out of one kind of record and passes them on with a limit; the count is checked first, then
 * repeats, and either failure throws JsonError. A record type without an overload falls to the
 * empty template in the header and passes unchecked.
 */
#include "battle/model/record_bounds.h"

#include <set>

#include "battle/events/combat_events.h"
#include "battle/events/opening_events.h"
#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "battle/model/impact_data.h"
#include "battle/model/json_records.h"
#include "platform/core/text.h"

namespace {

/// An id that is not there, which names nothing and so cannot repeat.
constexpr int kNone = _DEFINE::siVoid_Value;
// As wide as a paired key; RequireDistinct casts it to the key type in use, so plain ids and pairs
// share one test.
constexpr int64_t kNoKey = kNone;

/// Two numbers that name one thing together, such as a unit's kind and id.
int64_t Pair(int first, int second) {
    // The first number fills the upper 32 bits: (0, 7) gives 7 and (1, 7) gives 4294967303.
    // Without the unsigned cast, a negative second number would overwrite the upper half.
    return second == kNone ? kNoKey : (static_cast<int64_t>(first) << 32) | static_cast<uint32_t>(second);
}

template <class Key>
void RequireDistinct(std::span<const Key> aKeys, std::string_view astrWhat) {
    std::set<Key> seen;
    for (const Key key : aKeys) {
        // The test for none comes first, so such keys never enter the set: 5, -1009, -1009 passes,
        // while 5, 8, 5 throws.
        if (key != static_cast<Key>(kNoKey) && !seen.insert(key).second)
            throw JsonError(Format("{0} names one twice", astrWhat));
    }
}

template <class T, class KeyOf>
void RequireFew(const std::vector<std::shared_ptr<T>>& aRecords, size_t aMost, std::string_view astrWhat, KeyOf aKey) {
    // An oversized list is refused before any key is made. The records must not be null, as each
    // is dereferenced below.
    RecordBounds::RequireCount(aRecords.size(), aMost, astrWhat);
    // The call inside decltype is never run, so an empty list is fine here.
    std::vector<decltype(aKey(*aRecords.front()))> keys;
    for (const auto& record : aRecords) keys.push_back(aKey(*record));
    RequireDistinct<typename decltype(keys)::value_type>(keys, astrWhat);
}

}  // namespace

void RecordBounds::RequireCount(size_t aCount, size_t aMost, std::string_view astrWhat) {
    // The limit itself is allowed.
    if (aCount > aMost) throw JsonError(Format("{0} names {1}, more than {2}", astrWhat, aCount, aMost));
}

void RecordBounds::RequireAtMost(std::span<const int> aIds, size_t aMost, std::string_view astrWhat) {
    RequireCount(aIds.size(), aMost, astrWhat);
    RequireDistinct(aIds, astrWhat);
}

using namespace RecordBounds;

void RequireBounds(const uJson_GameStart& aRecord) {
    // The hands are checked apart, so an id may stand in both but not twice in one.
    RequireAtMost(aRecord.mulligan_cards0, kHand, "a first hand");
    RequireAtMost(aRecord.mulligan_cards1, kHand, "a first hand");
}

void RequireBounds(const uEvent_DrawMulligan& aRecord) {
    RequireAtMost(aRecord.del_cid, kHand, "an exchange of cards");
    RequireAtMost(aRecord.add_cid, kHand, "an exchange of cards");
}

void RequireBounds(const uEvent_DeadMinion& aRecord) {
    std::vector<int> ids;
    // A missing list counts as an empty one and passes.
    for (const auto& minion : aRecord.minions.value_or(std::vector<uEvent_DeadMinion::uDeadMinionInfo>{}))
        ids.push_back(minion.minion_id);
    RequireAtMost(ids, kMinions, "the minions that died");
}

void RequireBounds(const uImpactData_Discard& aRecord) {
    RequireAtMost(aRecord.cids, kHand, "a discard");
}

void RequireBounds(const std::vector<std::shared_ptr<uCardStatus>>& aRecords) {
    RequireFew(aRecords, kHand, "a hand", [](const uCardStatus& card) { return card.cid; });
}

void RequireBounds(const std::vector<std::shared_ptr<uCardChange>>& aRecords) {
    // The key includes the actor, so both players may have a change for the same cid.
    RequireFew(aRecords, kPlayers * kHand, "a change of cards",
               [](const uCardChange& change) { return Pair(change.actor, change.cid); });
}

void RequireBounds(const std::vector<std::shared_ptr<uActorStatus>>& aRecords) {
    // Units of different types may share an oid.
    RequireFew(aRecords, kUnits, "a status of units",
               [](const uActorStatus& status) { return Pair(status.type, status.oid); });
}

void RequireBounds(const std::vector<std::shared_ptr<uGameStatus>>& aRecords) {
    RequireFew(aRecords, kPlayers, "a status of the players", [](const uGameStatus& status) { return status.oid; });
}
