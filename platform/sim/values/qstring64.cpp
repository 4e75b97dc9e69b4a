/*
 * Converts between UTF-8 and the UTF-16 units stored in place, and compares and hashes those
 * units. The throwing constructor, `Cut` and `CanHold` all rely on `Fill`, so they agree on what
 * fits.
 */
#include "platform/sim/values/qstring64.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/utf8.h"

namespace tandor::sim {
namespace {

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_PAYLOAD = 0x3FF;
constexpr char32_t FIRST_PAIRED = 0x10000;

bool IsSurrogate(char32_t unit, char32_t surrogates) {
    // Clearing the low ten bits maps each block of 1024 surrogates to its first unit, so 0xD83D
    // gives 0xD800.
    return (unit & ~SURROGATE_PAYLOAD) == surrogates;
}

}  // namespace

QString64::QString64(std::string_view text) {
    if (!Fill(text)) throw std::invalid_argument("String is too long (Parameter 'str')");
}

int QString64::CompareOrdinal(const std::uint8_t* bytes, int byteCount) const {
    std::u16string other(static_cast<std::size_t>(std::max(byteCount, 0) / 2), u'\0');
    for (std::size_t i = 0; i < other.size(); ++i)
        other[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // Units are compared, not characters, so a surrogate pair sorts before U+E000.
    return Units().compare(other);
}

QString64 QString64::Cut(std::string_view text) {
    QString64 cut;
    if (!cut.Fill(text)) Log::Error("The text '{0}' is too long and was cut to '{1}'", text, cut);
    return cut;
}

bool QString64::CanHold(std::string_view text) {
    return QString64().Fill(text);
}

// Appends to what is already held and stops at the first character that does not fit, leaving the
// earlier ones in place, which `Cut` depends on.
bool QString64::Fill(std::string_view text) {
    const auto append = [this](char32_t unit) {
        // The unit is stored before the count grows, because `Length` is derived from the count.
        _units[Length()] = static_cast<char16_t>(unit);
        _byteCount += 2;
    };
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = ReadUtf8(text, offset);
        const bool paired = character >= FIRST_PAIRED;
        // With 60 bytes used, a paired character would need 64 and is refused whole, so no half
        // pair is stored.
        if (_byteCount + (paired ? 4 : 2) > MaxByteCount) return false;
        // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and 0xDE00 below.
        if (paired) append(HIGH_SURROGATES + ((character - FIRST_PAIRED) >> 10));
        append(paired ? LOW_SURROGATES + (character & SURROGATE_PAYLOAD) : character);
    }
    return true;
}

std::string QString64::ToString() const {
    std::string text;
    for (int i = 0; i < Length(); ++i) {
        char32_t character = _units[i];
        if (IsSurrogate(character, HIGH_SURROGATES) && i + 1 < Length() && IsSurrogate(_units[i + 1], LOW_SURROGATES)) {
            // The increment also consumes the low half, so the loop does not meet it again.
            character = FIRST_PAIRED + ((character & SURROGATE_PAYLOAD) << 10) + (_units[++i] & SURROGATE_PAYLOAD);
        } else if (IsSurrogate(character, HIGH_SURROGATES) || IsSurrogate(character, LOW_SURROGATES)) {
            // A record read from outside may hold half of a pair.
            character = REPLACEMENT_CHARACTER;
        }
        AppendUtf8(text, character);
    }
    return text;
}

std::uint32_t QString64::Hash() const {
    constexpr std::uint32_t SEED = 67;
    std::uint32_t content = 0;
    // Each unit is mixed in as two bytes, low byte first, and the arithmetic wraps at 32 bits.
    for (const char16_t unit : Units()) content = (content * 31 + (unit & 0xFF)) * 31 + (unit >> 8);
    return (SEED * 31 + _byteCount) * 31 + content;
}

std::vector<QString64> QString64Extension::ToQString64(std::span<const std::string> texts) {
    // Each element goes through the throwing constructor, so one oversized text abandons the whole
    // list.
    return {texts.begin(), texts.end()};
}

}  // namespace tandor::sim
