#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/sim/frame/tick_input.h"
#include "platform/sim/sim_bit_stream.h"

// Commands carry no checks of their own: any peer can send any values, and the systems that read them validate.

namespace tandor::sim {

/// Plays a card from the sender's hand.
struct PlayCardCommand {
    std::int32_t UniqueCardId = 0;
    PlayerSlot TargetPlayerRef;

    SIM_FIELDS(UniqueCardId, TargetPlayerRef)
};

/// Uses the sender's faction power.
struct PlayFactionPowerCommand {
    std::int32_t CardIntId = 0;

    SIM_FIELDS(CardIntId)
};

/// Changes lane without a button, as the AI does.
struct PlayGameplayInputCommand {
    std::int32_t GameplayInputId = 0;

    SIM_FIELDS(GameplayInputId)
};

/// Clients send it, and no system reads it.
struct HardModeCommand {
    bool EnableHardMode = false;

    SIM_FIELDS(EnableHardMode)
};

/// Reports that a player's intro is over.
struct EndedCurrentCinematicCommand {
    /// The slot number from 0.
    std::uint8_t PlayerId = 0;
    bool Skipped = false;

    SIM_FIELDS(PlayerId, Skipped)
};

/// An order from the debug menu.
struct DebugHelperCommand {
    enum class DebugCommandType : std::int32_t {
        SendPlayersToEndOfRace,
        ToggleSpeedModifiers,
        ResetBotSpeed,
        IncreaseBotSpeed,
        DecreaseBotSpeed,
        AddBotHealth,
        AddBotShield,
        IncreaseLaps,
        DecreaseLaps,
        StopBots,
        AddPulsePipeRegen,
        ResetPulsePipeRegen,
        SetPulseToZero,
        SetPulseToFull,
        IncreaseSlowMotion,
        DecreaseSlowMotion,
        ToggleObstacles,
        RemoveBotHealth,
        AddBotArmor
    };
    BOOST_DESCRIBE_NESTED_ENUM(DebugCommandType, SendPlayersToEndOfRace, ToggleSpeedModifiers, ResetBotSpeed,
                               IncreaseBotSpeed, DecreaseBotSpeed, AddBotHealth, AddBotShield, IncreaseLaps,
                               DecreaseLaps, StopBots, AddPulsePipeRegen, ResetPulsePipeRegen, SetPulseToZero,
                               SetPulseToFull, IncreaseSlowMotion, DecreaseSlowMotion, ToggleObstacles, RemoveBotHealth,
                               AddBotArmor)

    static constexpr int ADD_TO_HEALTH_VALUE = 10000;

    /// The name of a `DebugCommandType`.
    std::optional<std::string> DebugType;

    /// A slot number or a flag, depending on the type.
    std::int32_t Value = 0;

    SIM_FIELDS(DebugType, Value)
};

/// Puts a card into a hand slot on a test track.
struct AddTestCardCommand {
    std::int32_t CardId = 0;
    std::int32_t Index = 0;

    SIM_FIELDS(CardId, Index)
};

/// Starts the sender's core boost.
struct ActivateCoreBoosterCommand {
    SIM_FIELDS()
};

/// Any command. Its kind travels as its place in this list, so the order binds all peers.
using SimCommand =
    std::variant<PlayCardCommand, PlayFactionPowerCommand, PlayGameplayInputCommand, HardModeCommand,
                 EndedCurrentCinematicCommand, DebugHelperCommand, AddTestCardCommand, ActivateCoreBoosterCommand>;

/// Writes one byte for the kind, and then the fields.
void WriteCommand(SimBitStream& stream, SimCommand command);

/// For building a `PlayerTick` by hand.
CommandBytes EncodeCommand(const SimCommand& command);

/// None for no bytes, an unknown kind or a command that is cut short.
std::optional<SimCommand> DecodeCommand(ByteSpan bytes);

}  // namespace tandor::sim
