#pragma once

#include <string>
#include <string_view>

namespace tandor {

/// Signs texts.
class SHAGenerationHelper {
public:
    /// 64 lower-case hexadecimal digits. A character outside ASCII counts as '?' in both texts.
    static std::string GenerateHMACSHA256(std::string_view message, std::string_view secret = {});
};

}  // namespace tandor
