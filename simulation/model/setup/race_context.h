#pragma once

#include <memory>
#include <vector>

#include "platform/sim/frame/frame.h"
#include "platform/sim/frame/systems.h"
#include "simulation/model/setup/runtime_config.h"
#include "simulation/model/signals.h"

namespace tandor::sim {

using SimSystem = System<SimFrame>;
using SimSystems = std::vector<std::unique_ptr<SimSystem>>;

/// A system that visits each entity with all of the components.
template <class... Components>
using EntitySystem = FilterSystem<SimFrame, Components...>;

/// All that a race starts from. It must be the same on every peer.
struct RaceSetup {
    RuntimeConfig Config;
    AssetDatabase Assets;
    SimSystems Systems;

    /// Whether the rules obey `DebugHelperCommand`; off in production.
    bool AllowDebugCommands = false;
};

/// What the frames of one race share, and what no tick changes.
struct RaceContext {
    /// Writes the record's card numbers into this race's own copy of the cards. Throws `SimError` when they do not
    /// fit, when an asset is missing, or when an effect could not be run.
    explicit RaceContext(RaceSetup setup);
    RaceContext(const RaceContext&) = delete;

    const RuntimeConfig config;
    const AssetDatabase assets;
    const Pipeline<SimFrame, Signals> pipeline;
    const bool allowDebugCommands;
    const SimulationConfig limits;

    const CardDatabase& cards;
    const DeckDatabase& decks;
    const GameConstantsDatabase& constants;
    const GameplayInputDatabase& gameplayInputs;
    const InitialEffectsDatabase& initialEffects;
    const SlipstreamDatabase& slipstream;
    const SpeedModifierDatabase& speedModifiers;
    const TrackDetailDatabase& tracks;
};

}  // namespace tandor::sim
