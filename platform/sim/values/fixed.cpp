/*
 * Converts between `Fixed` and floating point or text, on raw values scaled by 65536.
 */
#include "platform/sim/values/fixed.h"

#include <cmath>
#include <limits>

#include "platform/base/text.h"

namespace tandor::sim {

Fixed Fixed::FromFloat(float value) {
    using Limits = std::numeric_limits<std::int64_t>;
    const float raw = value * RAW_ONE;
    if (std::isnan(raw)) return {};
    // The limit 2^63 is exact as a float and one above the largest raw value, so whatever passes
    // can be cast.
    if (std::abs(raw) >= 0x1p63f) return FromRaw(raw > 0 ? Limits::max() : Limits::min());
    return FromRaw(static_cast<std::int64_t>(raw));
}

std::string Fixed::ToString() const {
    // Five decimals tell any two neighbouring values apart.
    return ToText(static_cast<double>(_raw) / RAW_ONE, "0.#####");
}

}  // namespace tandor::sim
