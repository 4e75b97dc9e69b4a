#pragma once

#include "platform/sim/values/record.h"

namespace tandor::sim {

/// A button's history as tick numbers. A client builds one from whether the button is held.
struct Button {
    std::int32_t LastRelease = 0;
    std::int32_t LastPress = 0;
    std::int32_t Current = 0;

    constexpr Button(bool held = false) : LastPress(held), Current(held) {}

    bool IsDown() const { return LastPress > LastRelease; }
    bool WasPressed() const { return LastPress == Current && LastPress > 0; }

    void Update(int tick, bool held) {
        Current = tick;
        if (held != IsDown()) (held ? LastPress : LastRelease) = tick;
    }

    SIM_RECORD(12, 3, LastRelease, LastPress, Current)
};

}  // namespace tandor::sim
