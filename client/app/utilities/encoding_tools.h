#pragma once

#include <string>
#include <string_view>

// Bytes travel as std::string, so each encoder serves both texts and bytes.
namespace tandor {

/// Signs texts.
class SHAGenerationHelper {
public:
    /// 64 lower-case hexadecimal digits. A character outside ASCII counts as '?' in both texts.
    static std::string GenerateHMACSHA256(std::string_view message, std::string_view secret = {});
};

/// Base58 in the Bitcoin alphabet.
class Base58Tool {
public:
    static std::string Encode(std::string_view bytes);

    /// Throws std::invalid_argument for a character outside the alphabet.
    static std::string Decode(std::string_view text);
};

/// Standard Base64, with padding.
class Base64Tool {
public:
    static std::string Encode(std::string_view bytes);
};

}  // namespace tandor
