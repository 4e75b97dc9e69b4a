/*
 * Converts versions between dotted text and a list of numbers, refusing malformed text as a whole.
 */
#include "client/app/utilities/version.h"

#include "platform/base/text.h"

namespace tandor {

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole text, so "1.x" gives no version, not a shortened one.
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    // "1" and "1.2.3.4.5" are both refused.
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return Version{numbers};
}

std::string Version::ToString() const {
    std::vector<std::string> pieces;
    for (const int number : numbers) pieces.push_back(ToText(number));
    return Join(pieces, ".");
}

}  // namespace tandor
