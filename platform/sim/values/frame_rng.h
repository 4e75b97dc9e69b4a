#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sim/values/fixed.h"
#include "platform/sim/values/record.h"

namespace tandor::sim {

/// The 128 bits of a PCG generator, as they lie in a frame.
struct RngState {
    std::uint64_t Position = 0;
    std::uint64_t Stream = 0;

    static RngState Seeded(std::int32_t seed);

    SIM_RECORD(16, 2, Position, Stream)
};

/// Draws from a frame's generator, or from a script for as long as that lasts.
class FrameRng {
public:
    explicit FrameRng(RngState& state, std::vector<Fixed>* script = nullptr) : _state(state), _script(script) {}

    /// From `lowest` up to but not including `limit`. An empty range gives `lowest` and draws nothing.
    int Next(int lowest, int limit);

    /// From 0 up to but not including 1.
    Fixed Next();

private:
    bool IsScripted() const { return _script && !_script->empty(); }
    Fixed TakeScripted();
    std::uint32_t NextBits();

    RngState& _state;
    std::vector<Fixed>* _script;
};

/// Shuffles into one cycle: every element leaves its place.
template <class List>
void Shuffle(List&& list, FrameRng rng) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[rng.Next(0, last)]);
}

}  // namespace tandor::sim
