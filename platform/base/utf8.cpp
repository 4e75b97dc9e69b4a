/*
 * Converts between UTF-8 and single characters, with the lead byte giving the length of a sequence
 * when reading and the size of the character giving it when writing.
 */
#include "platform/base/utf8.h"

#include <array>
#include <bit>

namespace tandor {
namespace {

/// The lowest character that needs a sequence of each length.
constexpr std::array<char32_t, 5> FIRST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t ReadUtf8(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits of the first byte count the sequence: 0xE2 starts with three, so it has
    // three bytes. None means ASCII, and one marks a continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() - offset < length - 1) return REPLACEMENT_CHARACTER;

    // Keeps the lead's payload bits, to which the loop adds six per byte: E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(offset, length - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < FIRST_OF_LENGTH[length] || !IsScalarValue(character)) return REPLACEMENT_CHARACTER;
    // The offset moves past the rest only now, so the failures above consume one byte.
    offset += length - 1;
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // Shifting by 2 gives 0x3FE0, whose low byte 0xE0 marks three bytes; the cast drops the rest.
    const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(marker | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

}  // namespace tandor
