#include "client/app/utilities/encoding_tools.h"

#include "platform/base/crypto.h"

namespace tandor {
namespace {

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

std::string SHAGenerationHelper::GenerateHMACSHA256(std::string_view message, std::string_view secret) {
    return ToHex(HmacSha256(ToAscii(secret), ToAscii(message)));
}

}  // namespace tandor
