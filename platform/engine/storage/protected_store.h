#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandor {

/// The profile's tokens and other secrets, by key. They are encrypted under a key file that only the user can read.
/// Every change is written at once; a failure to write is logged and gives false.
class ProtectedStore {
public:
    /// None when the key is absent or holds something other than a text.
    static std::optional<std::string> Get(std::string_view key);
    static bool Set(std::string_view key, std::string_view text);
    static bool Delete(std::string_view key);
};

}  // namespace tandor
