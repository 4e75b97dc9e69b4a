/*
 * Serves draws from the front of a script until it is empty, then from the generator. The state is
 * held by reference, so copies of a `FrameRng` continue one sequence.
 */
#include "platform/sim/values/frame_rng.h"

#include <algorithm>
#include <bit>

namespace tandor::sim {

RngState RngState::Seeded(std::int32_t seed) {
    RngState state{.Position = static_cast<std::uint32_t>(seed), .Stream = 1442695040888963407};

    // Neighbouring seeds would otherwise begin with similar draws.
    FrameRng(state).Next();
    FrameRng(state).Next();
    return state;
}

int FrameRng::Next(int lowest, int limit) {
    if (limit <= lowest) return lowest;
    // A scripted 7.5 for the range 0 to 6 is rounded down to 7, then clamped to 5.
    if (IsScripted()) return std::clamp(TakeScripted().AsInt(), lowest, limit - 1);

    // Draws from the incomplete last stretch would favour the low results.
    const auto range = static_cast<std::uint32_t>(std::int64_t{limit} - lowest);
    // This is 2^32 modulo the range. For 6 it is 4, so draws 0 to 3 are repeated and the rest
    // divide evenly by 6.
    const std::uint32_t unfair = -range % range;
    std::uint32_t bits = NextBits();
    while (bits < unfair) bits = NextBits();
    return static_cast<int>(std::int64_t{lowest} + bits % range);
}

Fixed FrameRng::Next() {
    // The upper 16 bits become the fraction, raw 0 to 65535.
    return IsScripted() ? TakeScripted() : Fixed::FromRaw(NextBits() >> Fixed::FRACTION_BITS);
}

Fixed FrameRng::TakeScripted() {
    const Fixed draw = _script->front();
    _script->erase(_script->begin());
    return draw;
}

std::uint32_t FrameRng::NextBits() {
    const std::uint64_t old = _state.Position;
    _state.Position = old * 6364136223846793005 + _state.Stream;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

}  // namespace tandor::sim
