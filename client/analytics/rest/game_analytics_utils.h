#pragma once

#include <string>
#include <string_view>

namespace tandor {

/// The scrambled form in which an environment holds the analytics secret. It keeps the key from a glance, no more.
class GameAnalyticsUtils {
public:
    static std::string Encrypt(std::string_view key);

    /// Logs a text that is not in that form, and gives an empty key.
    static std::string Decrypt(std::string_view key);
};

}  // namespace tandor
