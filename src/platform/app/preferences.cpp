/*
 * Keeps the player's values in memory, in one table per kind, and turns them into JSON and back as
 * a whole. A setter that really changes something raises the `changed` flag, and both save methods
 * do nothing while it is down. `Load` names the file that later writes go to, so it comes before
 * the first of them.
 */
#include "platform/app/preferences.h"

#include <chrono>

#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace {

template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Stored {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> texts;

    FIELDS(ints, floats, texts);
};

using WallClock = std::chrono::steady_clock;

Stored stored;
std::string path;
bool changed = false;
/// The whole file is written each time, and it holds a hash for every bundle: thousands of them.
WallClock::time_point lastWrite;

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

template <class T>
void Set(Table<T>& table, std::string_view key, T value) {
    // An equal value leaves the flag alone, so setting the same value each frame costs no write.
    if (const auto found = table.find(key); found != table.end() && found->second == value) return;
    // Clearing the key from all three tables keeps it to one kind: a text set over the int 5
    // removes the 5. It is needed within one table too, since `emplace` would leave an old entry
    // as it was.
    Preferences::DeleteKey(key);
    table.emplace(key, std::move(value));
    changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return stored.ints.contains(key) || stored.floats.contains(key) || stored.texts.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(stored.ints, key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(stored.floats, key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(stored.texts, key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) {
    Set(stored.ints, key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(stored.floats, key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(stored.texts, key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    const std::string name(key);
    // The sum runs all three erasures, where `||` would stop at the first that found something.
    changed |= stored.ints.erase(name) + stored.floats.erase(name) + stored.texts.erase(name) > 0;
}

void Preferences::DeleteAll() {
    stored = {};
    changed = true;
}

void Preferences::Save() {
    if (!std::exchange(changed, false)) return;
    lastWrite = WallClock::now();
    if (!Files::Write(path, ToJson(stored), {.durable = true})) EngineLog::Error("Cannot write " + path);
}

void Preferences::SaveWhenDue() {
    if (changed && WallClock::now() - lastWrite >= std::chrono::duration<double>(kLeastSecondsBetweenWrites)) Save();
}

void Preferences::Load(std::string file) {
    path = std::move(file);
    stored = {};
    changed = false;
    lastWrite = {};
    const auto text = Files::Read(path);
    try {
        // A throw comes before the assignment, so the tables stay empty as set above.
        if (text) stored = FromJson<Stored>(*text);
    } catch (const JsonError& error) {
        // The next write goes to the same path and would replace the damaged text if it were still
        // there.
        Files::Rename(path, path + ".damaged");
        EngineLog::Error(
            Format("The preferences are damaged ({0}) and were set aside as {1}.damaged", error.what(), path));
    }
}
