#include "platform/sim/values/qstring64.h"

#include <bit>
#include <stdexcept>

#include "platform/base/log.h"

namespace tandor::sim {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_PAYLOAD = 0x3FF;
constexpr char32_t FIRST_PAIRED = 0x10000;

/// Takes one character off the front of UTF-8 text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : REPLACEMENT;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr char32_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= FIRST_PAIRED);
    text += static_cast<char>(LEADS[trailing] | character >> (6 * trailing));
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
}

}  // namespace

QString64::QString64(std::string_view text) {
    if (!Fill(text)) throw std::invalid_argument("String is too long (Parameter 'str')");
}

QString64 QString64::Cut(std::string_view text) {
    QString64 cut;
    if (!cut.Fill(text)) Log::Error("The text '{0}' is too long and was cut to '{1}'", text, cut);
    return cut;
}

bool QString64::CanHold(std::string_view text) {
    return QString64().Fill(text);
}

bool QString64::Fill(std::string_view text) {
    const auto append = [this](char32_t unit) {
        _units[Length()] = static_cast<char16_t>(unit);
        _byteCount += 2;
    };
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        const bool paired = character >= FIRST_PAIRED;
        if (_byteCount + (paired ? 4 : 2) > MaxByteCount) return false;
        if (paired) append(HIGH_SURROGATES + ((character - FIRST_PAIRED) >> 10));
        append(paired ? LOW_SURROGATES + (character & SURROGATE_PAYLOAD) : character);
    }
    return true;
}

std::string QString64::ToString() const {
    std::string text;
    for (int i = 0; i < Length(); ++i) {
        char32_t character = _units[i];
        if ((character & ~SURROGATE_PAYLOAD) == HIGH_SURROGATES && i + 1 < Length()) {
            character = FIRST_PAIRED + ((character & SURROGATE_PAYLOAD) << 10) + (_units[++i] & SURROGATE_PAYLOAD);
        }
        AppendCharacter(text, character);
    }
    return text;
}

std::uint32_t QString64::Hash() const {
    constexpr std::uint32_t SEED = 67;
    std::uint32_t content = 0;
    for (const char16_t unit : Units()) content = (content * 31 + (unit & 0xFF)) * 31 + (unit >> 8);
    return (SEED * 31 + _byteCount) * 31 + content;
}

}  // namespace tandor::sim
