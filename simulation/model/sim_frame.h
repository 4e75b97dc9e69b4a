#pragma once

#include <array>
#include <memory>
#include <optional>

#include "simulation/model/commands.h"
#include "simulation/model/components.h"
#include "simulation/model/input.h"
#include "simulation/model/setup/race_context.h"
#include "simulation/model/setup/runtime_player.h"

namespace tandor::sim {

/// The state of a frame that belongs to no entity. The opaque blocks only keep the record's layout.
struct _globals_ {
    AssetHandle<sim::Map> Map;
    BitSet6 PlayerLastConnectionState;
    Fixed DeltaTime;
    std::uint64_t NavMeshRegions = 0;
    RngState RngSession;
    std::array<std::uint64_t, 5> FrameMetaData{};
    std::array<Input, Input::MAX_COUNT> _input_;
    SystemBits Systems;
    std::array<std::uint64_t, 37> PhysicsSettings{};

    SIM_RECORD(752, 311, Map, PlayerLastConnectionState, DeltaTime, NavMeshRegions, RngSession, FrameMetaData, _input_,
               Systems, PhysicsSettings)
};

/// One tick of a race. Rules get it to change; the client only ever gets it const.
class SimFrame final : public Frame {
public:
    static constexpr int UpdateFPS = TICKS_PER_SECOND;

    /// Frame 0, with the map loaded and every system initialised. Throws `SimError` for a set-up that cannot run.
    explicit SimFrame(RaceSetup setup);

    const _globals_& Global() const { return _globals; }
    _globals_& Global() { return _globals; }

    /// The length of a tick in seconds.
    Fixed DeltaTime() const { return _globals.DeltaTime; }
    FrameRng Rng() { return FrameRng(_globals.RngSession, &_scriptedDraws); }

    /// For tests: the results of the next draws, whole or fractional.
    void ScriptDraws(std::vector<Fixed> draws) { _scriptedDraws = std::move(draws); }

    const RuntimeConfig& Config() const { return _context->config; }
    const AssetDatabase& Assets() const { return _context->assets; }
    bool AllowsDebugCommands() const { return _context->allowDebugCommands; }
    const CardDatabase& Cards() const { return _context->cards; }
    const DeckDatabase& Decks() const { return _context->decks; }
    const GameConstantsDatabase& Constants() const { return _context->constants; }
    const GameplayInputDatabase& GameplayInputs() const { return _context->gameplayInputs; }
    const InitialEffectsDatabase& InitialEffects() const { return _context->initialEffects; }
    const SlipstreamDatabase& Slipstream() const { return _context->slipstream; }
    const SpeedModifierDatabase& SpeedModifiers() const { return _context->speedModifiers; }
    const TrackDetailDatabase& Tracks() const { return _context->tracks; }

    /// The record of this race's map, or null.
    const TrackDetailDatabase::TrackData* Track() const;

    using Frame::Create;

    /// Creates an entity from the prototype whose path is the pieces joined. Throws `SimError` when there is none.
    EntityHandle Create(std::initializer_list<std::string_view> pathPieces);

    /// These take a slot number, and throw `std::out_of_range` for one outside 0 to 5.
    const Input& GetPlayerInput(int player) const;
    Input& GetPlayerInput(int player);
    void SetPlayerInput(int player, const Input& input);

    /// False for a slot that is empty, or whose player has lost the connection.
    bool IsPlayerPresent(PlayerSlot player) const;

    /// The player's command in this tick when it is of that kind, or null.
    template <class Command>
    const Command* GetPlayerCommand(PlayerSlot player) const {
        if (!player.IsValid() || !_commands[player.Index()]) return nullptr;
        return std::get_if<Command>(&*_commands[player.Index()]);
    }

    /// Null until the player has joined. The record is valid until it is replaced.
    const RuntimePlayer* GetPlayerData(PlayerSlot player) const;

    /// Replaces the record in this frame alone, so the change rolls back like any other.
    void SetPlayerData(PlayerSlot player, RuntimePlayer record);

    /// A change acts at once: a system later in the order already runs, or rests, in this tick.
    template <class S>
    void SetEnabled(bool enabled) {
        _globals.Systems.Set(_context->pipeline.IndexOf(typeid(S)), enabled);
    }

    template <class S>
    bool IsEnabled() const {
        return _globals.Systems.IsSet(_context->pipeline.IndexOf(typeid(S)));
    }

    /// Calls every enabled system that implements the signal, in the order of the tick, before returning.
    ///
    ///     frame.Signal(&ISignalOnDamageTaken::OnDamageTaken, target, owner, damage);
    template <class Interface, class... Parameters>
    void Signal(void (Interface::*operation)(SimFrame&, Parameters...), std::type_identity_t<Parameters>... arguments) {
        for (const auto& receiver : _context->pipeline.template ReceiversOf<Interface>()) {
            if (_globals.Systems.IsSet(receiver.index)) (receiver.system->*operation)(*this, arguments...);
        }
    }

    std::unique_ptr<Frame> Clone() const override;

private:
    /// Frames share a record until one of them replaces it, which keeps copying them free of allocation.
    struct Player {
        RuntimePlayer record;
        Bytes bytes;
    };

    explicit SimFrame(std::shared_ptr<const RaceContext> context);

    void Simulate(const TickInput& input) override;
    void Admit(PlayerSlot player, ByteSpan record);
    void CopyGlobals(const Frame& other) override;
    void SerializeGlobals(FrameSerializer& serializer) override;
    void PrintGlobals(FramePrinter& printer) const override;

    std::shared_ptr<const RaceContext> _context;
    _globals_ _globals;
    std::array<std::shared_ptr<const Player>, MAX_PLAYERS> _players;
    std::array<std::optional<SimCommand>, MAX_PLAYERS> _commands;
    std::vector<Fixed> _scriptedDraws;
};

}  // namespace tandor::sim
