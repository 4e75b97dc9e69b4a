#pragma once

#include "platform/sim/frame/tick_input.h"
#include "platform/sim/values/button.h"

namespace tandor::sim {

/// The buttons as flags.
enum class InputButtons : std::int32_t { Right = 1, Left = 2, Brake = 4 };

constexpr InputButtons SetFlag(InputButtons value, InputButtons flag) {
    return static_cast<InputButtons>(static_cast<int>(value) | static_cast<int>(flag));
}

constexpr InputButtons ClearFlag(InputButtons value, InputButtons flag) {
    return static_cast<InputButtons>(static_cast<int>(value) & ~static_cast<int>(flag));
}

constexpr bool IsFlagSet(InputButtons value, InputButtons flag) {
    return SetFlag(value, flag) == value;
}

/// A player's input for one tick. A client writes `Input{.PlayerRef = slot, .Left = true}`.
struct Input {
    static constexpr int MAX_COUNT = MAX_PLAYERS;

    /// As the sender gave it, which need not be the slot that the input arrived for; nobody when none arrived.
    PlayerSlot PlayerRef;
    Button Brake;
    Button Left;
    Button Right;

    /// Both are false for anything but a single button.
    bool IsDown(InputButtons button) const { return ButtonOf(button).IsDown(); }
    bool WasPressed(InputButtons button) const { return ButtonOf(button).WasPressed(); }

    /// The wire form: the player in 32 bits, then one bit for each button in the order of the fields.
    InputBits Pack() const {
        return InputBits(PlayerRef.Stored()) | InputBits{Brake.IsDown()} << 32 | InputBits{Left.IsDown()} << 33 |
               InputBits{Right.IsDown()} << 34;
    }

    static Input Unpack(InputBits bits) {
        const auto held = [bits](int bit) { return (bits >> bit & 1) != 0; };
        return {PlayerSlot::FromIndex(std::int64_t{static_cast<std::uint32_t>(bits)} - 1), held(32), held(33),
                held(34)};
    }

    SIM_RECORD(40, 241, PlayerRef, Brake, Left, Right)

private:
    Button ButtonOf(InputButtons button) const {
        switch (button) {
            case InputButtons::Right: return Right;
            case InputButtons::Left: return Left;
            case InputButtons::Brake: return Brake;
        }
        return {};
    }
};

}  // namespace tandor::sim
