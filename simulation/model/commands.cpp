/*
 * Turns commands into bytes and back, with the kind in the first byte and the fields after it. The
 * kind is the command's place in SimCommand plus FIRST_KIND, so PlayCardCommand travels as 2 and
 * ActivateCoreBoosterCommand as 9. Writing and reading share SerializeFields, which keeps their
 * field order the same.
 */
#include "simulation/model/commands.h"

namespace tandor::sim {
namespace {

/// The kinds below this one are reserved for the framework.
constexpr std::size_t FIRST_KIND = 2;

void SerializeFields(SimBitStream& stream, SimCommand& command) {
    std::visit([&](auto& typed) { typed.WithFields([&](auto&... fields) { stream.SerializeAll(fields...); }); },
               command);
}

// Compares the kind with each alternative in turn, because a variant's type cannot be picked by a
// runtime number directly. Kind 5 gives a default HardModeCommand, while 0, 1 and 10 give none.
template <class... Commands>
std::optional<SimCommand> BlankCommand(std::size_t kind, std::type_identity<std::variant<Commands...>>) {
    std::optional<SimCommand> command;
    std::size_t candidate = FIRST_KIND;
    ((candidate++ == kind ? void(command = Commands{}) : void()), ...);
    return command;
}

}  // namespace

void WriteCommand(SimBitStream& stream, SimCommand command) {
    auto kind = static_cast<std::uint8_t>(FIRST_KIND + command.index());
    stream.Serialize(kind);
    SerializeFields(stream, command);
}

CommandBytes EncodeCommand(const SimCommand& command) {
    SimBitStream stream;
    WriteCommand(stream, command);
    return CommandBytes(stream.Written());
}

std::optional<SimCommand> DecodeCommand(ByteSpan bytes) {
    if (bytes.empty()) return std::nullopt;
    std::optional<SimCommand> command = BlankCommand(bytes.front(), std::type_identity<SimCommand>());
    try {
        SimBitStream stream(bytes.subspan(1));
        if (command) SerializeFields(stream, *command);
        return command;
    } catch (const CorruptData&) {
        return std::nullopt;
    }
}

}  // namespace tandor::sim
