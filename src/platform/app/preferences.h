// The player's stored values, in one JSON file. A key holds one kind; read as another it gives the default.
#pragma once

#include <string>
#include <string_view>

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now: for whatever needs them on disk. The game does so at its end and on going to the
    /// background.
    static void Save();
    /// Writes the changes unless the last write was less than `kLeastSecondsBetweenWrites` ago, so that a batch of
    /// changes over many frames is written once or a few times. The frame loop calls it at the end of each frame.
    static void SaveWhenDue();
    static constexpr double kLeastSecondsBetweenWrites = 0.25;
    /// A damaged file is set aside and logged.
    static void Load(std::string file);
};
