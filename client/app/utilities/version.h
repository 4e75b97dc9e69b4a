#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor {

/// Two to four dotted numbers. An absent number is lower than any present one, so 1.2 comes before 1.2.0.
struct Version {
    std::vector<int> numbers{0, 0, 0};

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace tandor
