/*
 * Writes an event's members as one JSON object; their values are JSON already and go in raw.
 */
#include "standin/battle/rules/events.h"

namespace rules {

RawJson Object(std::initializer_list<Member> members) {
    JsonWriter writer;
    writer.BeginObject();
    for (const Member& member : members) {
        writer.Key(member.key);
        writer.Raw(member.json);
    }
    writer.EndObject();
    return {writer.Text()};
}

}  // namespace rules
