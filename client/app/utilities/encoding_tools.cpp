/*
 * Wraps the platform's HMAC, Base58 and Base64 functions for callers that hold texts or raw bytes,
 * reducing both HMAC inputs to ASCII first.
 */
#include "client/app/utilities/encoding_tools.h"

#include <stdexcept>

#include "platform/base/base58.h"
#include "platform/base/crypto.h"

namespace tandor {
namespace {

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // Only a character's first byte yields output, so the two bytes C3 A9 of "é" become a
        // single "?".
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

std::string SHAGenerationHelper::GenerateHMACSHA256(std::string_view message, std::string_view secret) {
    return ToHex(HmacSha256(ToAscii(secret), ToAscii(message)));
}

std::string Base58Tool::Encode(std::string_view bytes) {
    return ToBase58(bytes);
}

std::string Base58Tool::Decode(std::string_view text) {
    // An empty result means a failed decoding, which callers get as an exception.
    if (auto bytes = FromBase58(text)) return *std::move(bytes);
    throw std::invalid_argument("The text is not Base58.");
}

std::string Base64Tool::Encode(std::string_view bytes) {
    return ToBase64(bytes);
}

}  // namespace tandor
