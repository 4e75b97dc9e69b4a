/*
 * Converts between bytes and Base58 text by reading either one as a single large number and
 * changing its base, with the alphabet applied only to the finished or incoming digits.
 */
#include "platform/base/base58.h"

#include <algorithm>

namespace tandor {
namespace {

constexpr std::string_view ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

/// Rewrites a number's digits, most significant first, in another base. Leading zeros are kept one for one.
std::string ChangeBase(std::string_view digits, unsigned from, unsigned to) {
    std::string reversed;
    for (const unsigned char digit : digits) {
        unsigned carry = digit;
        // Multiplies the number so far by the old base and adds the digit, lowest place first.
        // Bytes 1, 0 give 256 = 4 * 58 + 24, so the digits are 4 and 24, or "5R".
        for (char& place : reversed) {
            carry += static_cast<unsigned char>(place) * from;
            place = static_cast<char>(carry % to);
            carry /= to;
        }
        for (; carry > 0; carry /= to) reversed += static_cast<char>(carry % to);
    }
    // Leading zeros leave no place in the loop, so they are counted here. For all zeros or no
    // digits the search gives npos, and min turns that into the length.
    reversed.append(std::min(digits.find_first_not_of('\0'), digits.size()), '\0');
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::string ToBase58(std::string_view bytes) {
    std::string text = ChangeBase(bytes, 256, 58);
    for (char& digit : text) digit = ALPHABET[digit];
    return text;
}

std::optional<std::string> FromBase58(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        const std::size_t digit = ALPHABET.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        digits += static_cast<char>(digit);
    }
    return ChangeBase(digits, 58, 256);
}

}  // namespace tandor
