/*
 * Turns reward text into entries: Split cuts it at commas, and ParseEntry cuts each piece into up
 * to four lower-case parts without spaces.
 */
#include "data/tables/reward_string.h"

#include <array>

#include "platform/core/text.h"

namespace {

RewardStrData ParseEntry(std::string_view aItem) {
    std::array<std::string, 4> parts;
    std::size_t part = 0;
    for (const char letter : ToLower(aItem)) {
        if (letter == ':' || letter == '&' || letter == '@') {
            // A fourth separator ends the entry, since parts has no fifth element.
            if (++part == parts.size()) break;
        } else if (letter != ' ') {
            parts[part] += letter;
        }
    }
    auto& [type, value, opt1, opt2] = parts;
    // Without '&', the text after '@' lands in the third part: "gold:5@7" puts "7" in opt1, and
    // the swap moves it to opt2.
    const bool skipsOpt1 = aItem.find('@') != aItem.npos && aItem.find('&') == aItem.npos;
    if (skipsOpt1) std::swap(opt1, opt2);
    return {type, value, opt1, opt2};
}

}  // namespace

std::vector<RewardStrData> ParseRewardString(std::string_view aText) {
    std::vector<RewardStrData> entries;
    for (const auto& item : Split(aText, ',')) entries.push_back(ParseEntry(item));
    return entries;
}
