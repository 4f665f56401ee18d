// What the players are told: numbered JSON texts, in the order in which things happened.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "proto/packet_id.h"

namespace rules {

/// The one event that has no packet id of its own.
constexpr auto kRaceEffectEvent = static_cast<E_PACKET>(150);

struct Event {
    E_PACKET index;
    std::string json;
    std::optional<int> onlyFor;  ///< A seat.
};

/// One key of an event's text, with any value that can be written as JSON.
struct Member {
    template <class T>
    Member(std::string_view name, const T& value) : key(name), json(ToJson(value)) {}

    std::string_view key;
    std::string json;
};

RawJson Object(std::initializer_list<Member> members);

class EventLog {
public:
    void Add(E_PACKET index, std::initializer_list<Member> members = {}) { AddText(index, Object(members).text); }
    void AddText(E_PACKET index, std::string json, std::optional<int> onlyFor = {}) {
        mEvents.push_back({index, std::move(json), onlyFor});
    }
    std::vector<Event> Take() { return std::exchange(mEvents, {}); }

private:
    std::vector<Event> mEvents;
};

}  // namespace rules
