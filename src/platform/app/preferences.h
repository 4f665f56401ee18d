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

    /// Writes the changes now. The frame loop does so at the end of any frame that made some.
    static void Save();
    /// A damaged file is set aside and logged.
    static void Load(std::string file);
};
