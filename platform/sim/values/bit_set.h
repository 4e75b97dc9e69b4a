#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "platform/sim/values/record.h"

namespace tandor::sim {

/// A fixed number of bits in 64-bit words. Naming a bit beyond them throws.
template <int BitsSize>
struct BitSet {
    static constexpr int Length = BitsSize;
    static constexpr int WORDS = (BitsSize + 63) / 64;

    std::array<std::uint64_t, WORDS> bits{};

    bool IsSet(int bit) const { return (bits[WordOf(bit)] >> (bit % 64) & 1) != 0; }
    void Set(int bit, bool on = true) {
        if (IsSet(bit) != on) bits[WordOf(bit)] ^= std::uint64_t{1} << (bit % 64);
    }
    void Clear(int bit) { Set(bit, false); }
    void ClearAll() { bits = {}; }

    /// Throws `std::invalid_argument` unless there are exactly as many words as the set has.
    static BitSet FromArray(std::span<const std::uint64_t> words) {
        if (words.size() != WORDS) throw std::invalid_argument("words");
        BitSet set;
        std::copy(words.begin(), words.end(), set.bits.begin());
        return set;
    }

    SIM_RECORD(WORDS * 8, 61, bits)

private:
    static int WordOf(int bit) {
        if (bit < 0 || bit >= BitsSize) throw std::out_of_range("bit");
        return bit / 64;
    }
};

using BitSet6 = BitSet<6>;

}  // namespace tandor::sim
