/*
 * Runs the ticks of a race and looks after the state that lies outside the components.
 * Construction from a set-up makes the starting frame, while construction from a shared context
 * leaves the state for `Clone` to fill. Each tick stores all inputs and commands, then admits new
 * player records, then updates the enabled systems in pipeline order. Player records sit beside
 * `_globals`, so copying, serializing and printing must each handle them separately.
 */
#include "simulation/model/sim_frame.h"

#include "platform/base/log.h"
#include "platform/sim/frame/entity_prototype.h"
#include "platform/sim/walks/describe_components.h"

namespace tandor::sim {

// The base is initialized first and still needs `context`, which is moved from only afterwards.
SimFrame::SimFrame(std::shared_ptr<const RaceContext> context)
    : Frame(DescribeComponents(Components{}), context->limits), _context(std::move(context)) {}

SimFrame::SimFrame(RaceSetup setup) : SimFrame(std::make_shared<const RaceContext>(std::move(setup))) {
    _globals.Map = Config().Map;
    _globals.RngSession = RngState::Seeded(Config().Seed);
    // The length of a tick in seconds: a rate of 20 would give about 0.05. Dividing as `Fixed`
    // keeps the fraction.
    _globals.DeltaTime = Fixed(1) / UpdateFPS;
    Load(Assets().Get(Config().Map, "map"));

    // All the enabled bits are set before the first `OnInit`, so a system that switches another
    // one there is not overruled by this loop. `OnInit` also runs for systems that start disabled.
    const SimSystems& systems = _context->pipeline.All();
    for (int index = 0; index < std::ssize(systems); ++index)
        _globals.Systems.Set(index, systems[index]->StartEnabled());
    for (const auto& system : systems) system->OnInit(*this);
}

// The clone shares the context and takes its state from `CopyFrom`, so the map is not loaded and
// `OnInit` is not run a second time.
std::unique_ptr<Frame> SimFrame::Clone() const {
    std::unique_ptr<Frame> clone(new SimFrame(_context));
    clone->CopyFrom(*this);
    return clone;
}

const TrackDetailDatabase::TrackData* SimFrame::Track() const {
    return FindFirst(Tracks().TrackDetails, &TrackDetailDatabase::TrackData::MapId, Config().Map.Id);
}

EntityHandle SimFrame::Create(std::initializer_list<std::string_view> pathPieces) {
    if (const auto* prototype = Assets().Find(AssetHandle<EntityPrototype>{AssetIdOf(pathPieces)}))
        return Create(*prototype);
    throw SimError("Missing entity prototype: " + Join({pathPieces.begin(), pathPieces.end()}, ""));
}

const Input& SimFrame::GetPlayerInput(int player) const {
    if (player < 0 || player >= Input::MAX_COUNT) throw std::out_of_range("player");
    return _globals._input_[player];
}

// Keeps the range check in one place. The cast is sound because this overload is only reached
// through a frame that is not const.
Input& SimFrame::GetPlayerInput(int player) {
    return const_cast<Input&>(std::as_const(*this).GetPlayerInput(player));
}

// The stored buttons are updated with the tick number and the new down state, not overwritten by
// the incoming buttons.
void SimFrame::SetPlayerInput(int player, const Input& input) {
    Input& slot = GetPlayerInput(player);
    slot.PlayerRef = input.PlayerRef;
    slot.Right.Update(Number(), input.Right.IsDown());
    slot.Left.Update(Number(), input.Left.IsDown());
    slot.Brake.Update(Number(), input.Brake.IsDown());
}

bool SimFrame::IsPlayerPresent(PlayerSlot player) const {
    return player.IsValid() && _globals.PlayerLastConnectionState.IsSet(player.Index());
}

// Null both for an invalid slot and for one whose record has not arrived.
const RuntimePlayer* SimFrame::GetPlayerData(PlayerSlot player) const {
    return player.IsValid() && _players[player.Index()] ? &_players[player.Index()]->record : nullptr;
}

void SimFrame::SetPlayerData(PlayerSlot player, RuntimePlayer record) {
    if (!player.IsValid()) throw std::out_of_range("player");
    // Encoded before the next line moves the record away.
    Bytes bytes = record.ToByteArray();
    // The entry is immutable, so frames can share it, and copying a frame copies only pointers.
    _players[player.Index()] = std::make_shared<const Player>(Player{std::move(record), std::move(bytes)});
}

void SimFrame::Simulate(const TickInput& input) {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        // Finished for all slots before anything else runs, so signal receivers and systems see
        // the whole tick's input, whatever their slot.
        _globals.PlayerLastConnectionState.Set(slot, input[slot].present);
        SetPlayerInput(slot, Input::Unpack(input[slot].input));
        _commands[slot] = DecodeCommand(input[slot].command.Span());
    }

    // A step that fails does so on every peer alike, so the tick goes on without the rest of that step.
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        // An empty record means that none came this tick. Each slot is guarded on its own, so one
        // failure does not hold back the others.
        if (!input[slot].record.empty()) Guarded([&] { Admit(PlayerSlot::FromIndex(slot), input[slot].record); });
    }
    int index = 0;
    for (const auto& system : _context->pipeline.All()) {
        // The index advances for disabled systems too, which keeps it in step with the bits set at
        // construction. Each bit is read just before its system's turn, so switching off a later
        // system takes effect within the same tick.
        if (_globals.Systems.IsSet(index++)) Guarded([&] { system->Update(*this); });
    }
}

void SimFrame::Admit(PlayerSlot player, ByteSpan record) {
    // The first good record wins and later ones are ignored, which keeps the signal to once for
    // each slot. A corrupt record stores nothing, so the slot stays open.
    if (GetPlayerData(player)) return;
    try {
        SetPlayerData(player, RuntimePlayer::FromByteArray(record));
    } catch (const CorruptData& error) {
        Log::Error("The record of player {0} was dropped. {1}", player, error.what());
        return;
    }
    // Sent after the record is stored, so receivers can already get it from `GetPlayerData`.
    Signal(&ISignalOnPlayerDataSet::OnPlayerDataSet, player);
}

// `_commands` is left out; `Simulate` refills it before the systems run.
void SimFrame::CopyGlobals(const Frame& other) {
    const auto& source = static_cast<const SimFrame&>(other);
    _globals = source._globals;
    _players = source._players;
    _scriptedDraws = source._scriptedDraws;
}

void SimFrame::SerializeGlobals(FrameSerializer& serializer) {
    serializer.Serialize(_globals);

    SimBitStream& stream = serializer.Stream();
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        // A size of 0 stands for a slot without a record.
        auto size = static_cast<std::uint32_t>(_players[slot] ? _players[slot]->bytes.size() : 0);
        stream.Serialize(size);
        if (stream.IsReading()) {
            Bytes bytes(stream.CheckedCount(size, 8));
            for (std::uint8_t& byte : bytes) stream.Serialize(byte);
            // Cleared before the size is tested, or a slot read as empty would keep its former
            // record.
            _players[slot] = nullptr;
            // Restores state without the signal that `Admit` sends, and lets `CorruptData` pass to
            // the caller.
            if (size > 0) SetPlayerData(PlayerSlot::FromIndex(slot), RuntimePlayer::FromByteArray(bytes));
        } else if (_players[slot]) {
            for (std::uint8_t byte : _players[slot]->bytes) stream.Serialize(byte);
        }
    }
}

void SimFrame::PrintGlobals(FramePrinter& printer) const {
    printer.Print("Globals", _globals);
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        // Prints a checksum in place of the record, enough to show that two frames hold different
        // bytes.
        if (_players[slot])
            printer.Print(Format("Checksum of player record {0}", slot), ChecksumOf(_players[slot]->bytes));
    }
}

}  // namespace tandor::sim
