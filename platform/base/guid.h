#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandor {

/// A 128-bit identifier. The default one is empty: all zeros.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// A random (version 4) identifier.
    static Guid New();
    /// Reads the form that ToString writes, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return high == 0 && low == 0; }
    /// Lower-case hexadecimal in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace tandor

template <>
struct std::hash<tandor::Guid> {
    std::size_t operator()(const tandor::Guid& guid) const { return guid.high ^ guid.low; }
};
