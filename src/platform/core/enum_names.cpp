/*
 * Builds a table of names and values from the text of an enumeration's member list, counting
 * values as the language does. The names are views into that text, so it must outlive the table,
 * as the string literals of the macros do. Lookups go through the members in declaration order.
 */
#include "platform/core/enum_names.h"

#include <cstdlib>

#include "platform/core/text.h"

namespace {

int32_t Literal(std::string_view text) {
    const std::string digits = ReplaceAll(Trim(text), "'", "");
    // Base 0 takes the base from the prefix: "0x1'0" gives 16.
    return static_cast<int32_t>(std::strtoll(digits.c_str(), nullptr, 0));
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int32_t next = 0;
    while (!declaration.empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma after it, so one past its size would overrun the text.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view value = Trim(entry.substr(equals + 1));
            const size_t shift = value.find("<<");
            // An earlier member's name is looked up among those added so far. "A, B = 1 << 3, C"
            // gives 0, 8 and 9.
            next = shift != std::string_view::npos ? Literal(value.substr(0, shift)) << Literal(value.substr(shift + 2))
                                                   : Parse(value, false).value_or(Literal(value));
        }
        const std::string_view name = Trim(entry.substr(0, equals));
        // A trailing comma can leave a blank entry, which takes no value.
        if (!name.empty()) mMembers.push_back({name, next++});
    }
}

const EnumTable::Member* EnumTable::Find(int32_t value) const {
    for (const Member& member : mMembers) {
        // Of members that share a value, the first declared gives the name.
        if (member.value == value) return &member;
    }
    return nullptr;
}

std::string EnumTable::NameOf(int32_t value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int32_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    text = Trim(text);
    for (const Member& member : mMembers) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, text) : member.name == text) return member.value;
    }
    // A number is accepted even when no member has it.
    return ParseInt(text);
}
