#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tandor {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Reads the character at `offset`, which must lie in the text, and steps past it. A byte that starts no valid
/// sequence (an overlong form, a surrogate, a value beyond U+10FFFF, a cut or stray byte) reads as
/// REPLACEMENT_CHARACTER, and only that byte is stepped past.
char32_t ReadUtf8(std::string_view text, std::size_t& offset);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace tandor
