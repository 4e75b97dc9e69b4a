#include "platform/base/guid.h"

#include <fmt/core.h>

#include "platform/base/crypto.h"

namespace tandor {
namespace {

constexpr std::size_t HYPHEN_POSITIONS[] = {8, 13, 18, 23};
constexpr std::size_t TEXT_LENGTH = 36;

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

Guid FromBytes(std::string_view bytes) {
    return {BigEndian(bytes.substr(0, 8)), BigEndian(bytes.substr(8))};
}

}  // namespace

Guid Guid::New() {
    std::string bytes = SecureRandomBytes(16);
    // The version and variant bits of RFC 4122.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return FromBytes(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TEXT_LENGTH) return std::nullopt;
    for (std::size_t position : HYPHEN_POSITIONS) {
        if (text[position] != '-') return std::nullopt;
    }
    std::string digits(text);
    std::erase(digits, '-');
    const auto bytes = FromHex(digits);
    if (!bytes || bytes->size() != 16) return std::nullopt;
    return FromBytes(*bytes);
}

std::string Guid::ToString() const {
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    for (std::size_t position : HYPHEN_POSITIONS) text.insert(position, 1, '-');
    return text;
}

}  // namespace tandor
