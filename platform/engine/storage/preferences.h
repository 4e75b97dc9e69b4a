#pragma once

#include <string>
#include <string_view>

namespace tandor {

/// The profile's small settings, by key. A getter returns `fallback` when the key is absent or holds another type,
/// which it logs once in a run.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Reads the file now, where the first use would otherwise read it; it is read once in a run.
    static void Load();
    /// Writes the changes now, which otherwise happens at the end of the run. Logs a failure and returns false.
    static bool Save();
};

}  // namespace tandor
