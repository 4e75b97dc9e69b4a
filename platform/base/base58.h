#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandor {

/// In the Bitcoin alphabet, as wallets write keys and signatures. The cost grows with the square of the length.
std::string ToBase58(std::string_view bytes);
/// None for a character outside the alphabet.
std::optional<std::string> FromBase58(std::string_view text);

}  // namespace tandor
