#include "platform/app/settings.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <set>

#include "platform/core/engine_log.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"

namespace {

std::map<std::string, std::string, std::less<>> values;

/// Filled before `main`, so it is made on first use.
std::map<std::string, SettingChoice, std::less<>>& Choices() {
    static std::map<std::string, SettingChoice, std::less<>> choices;
    return choices;
}

/// What the settings files hold, read once for each set of files that the resources have.
struct SettingsFiles {
    /// The files that were read, by `Asset::Id`.
    std::vector<std::string> ids;
    /// Where files give one key, the first in the order of their names wins.
    std::map<std::string, std::string> values;
    /// "settings/store.json: ..." for each file that could not be read.
    std::vector<std::string> damaged;
};

const SettingsFiles& ReadFiles() {
    static SettingsFiles read;
    const std::vector<Asset> files = Resources::List("settings");
    std::vector<std::string> ids;
    for (const Asset& file : files) ids.push_back(file.Id());
    if (ids == read.ids) return read;
    read = {.ids = std::move(ids), .values = {}, .damaged = {}};
    for (const Asset& file : files) {
        try {
            read.values.merge(FromJson<std::map<std::string, std::string>>(file.Bytes()));
        } catch (const JsonError& error) {
            read.damaged.push_back(Format("{0}: {1}", file.Path(), error.what()));
        }
    }
    return read;
}

/// The keys of the settings files and the declared ones. A damaged file is told of where it is loaded.
std::set<std::string, std::less<>> KnownKeys() {
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : ReadFiles().values) keys.insert(key);
    for (const auto& [key, choice] : Choices()) keys.insert(key);
    return keys;
}

std::optional<std::string> RefusalAmong(const std::set<std::string, std::less<>>& known, std::string_view key,
                                        std::string_view value) {
    if (!known.contains(key) && !known.empty()) {
        const auto nearest = NearestName(key, {known.begin(), known.end()});
        if (!nearest) return Format("{0}={1}: there is no setting {0}", key, value);
        return Format("{0}={1}: there is no setting {0}; the nearest is {2}", key, value, *nearest);
    }
    const auto found = Choices().find(key);
    if (found == Choices().end() || found->second.accepts(value)) return std::nullopt;
    return Format("{0}={1}: {0} takes {2}", key, value, found->second.takes);
}

/// Letters to add, drop or change to make one text the other, with the case ignored.
size_t Distance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (const char f : from) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j <= to.size(); ++j) {
            const bool same =
                std::tolower(static_cast<unsigned char>(f)) == std::tolower(static_cast<unsigned char>(to[j - 1]));
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)}));
        }
    }
    return row.back();
}

}  // namespace

bool Settings::Declare(std::string key, SettingChoice choice) {
    return Choices().insert_or_assign(std::move(key), std::move(choice)).second;
}

std::optional<std::string> NearestName(std::string_view word, const std::vector<std::string>& names) {
    // Only a name within a few letters of the word, as from a slip of the keyboard, is offered.
    const size_t near = std::max<size_t>(2, word.size() / 3);
    std::optional<std::pair<size_t, std::string_view>> nearest;
    for (const std::string& each : names) {
        // Lengths further apart than that are as far apart in letters.
        if (std::max(each.size(), word.size()) - std::min(each.size(), word.size()) > near) continue;
        const size_t distance = Distance(word, each);
        if (distance <= near && (!nearest || distance < nearest->first)) nearest = {distance, each};
    }
    if (!nearest) return std::nullopt;
    return std::string(nearest->second);
}

std::optional<std::string> Settings::Refusal(std::string_view key, std::string_view value) {
    return RefusalAmong(KnownKeys(), key, value);
}

std::optional<std::string> Settings::Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::GetFlag(std::string_view key) {
    const std::string value = Get(key);
    return ParseBool(value).value_or(ParseInt(value).value_or(0) != 0);
}

void Settings::Set(std::string key, std::string value) {
    values[std::move(key)] = std::move(value);
}

std::string Settings::OneOf(std::vector<std::string> values) {
    if (values.size() < 2) return values.empty() ? "" : values.front();
    const std::string last = std::move(values.back());
    values.pop_back();
    return Format("{0} or {1}", Join(values, ", "), last);
}

void Settings::Load(const std::map<std::string, std::string>& overrides) {
    const SettingsFiles& files = ReadFiles();
    for (const std::string& damaged : files.damaged) EngineLog::Error(damaged);
    values = {overrides.begin(), overrides.end()};
    values.insert(files.values.begin(), files.values.end());
    const auto known = KnownKeys();
    for (const auto& [key, value] : values) {
        if (const auto refusal = RefusalAmong(known, key, value)) throw BadSetting(*refusal);
    }
}
