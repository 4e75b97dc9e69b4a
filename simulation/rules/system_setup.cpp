/*
 * Fixes the order in which the rules of a race run, and bundles that list with the configuration
 * and the assets. `CreateRace` takes its systems from `CreateSystems`, which builds new instances
 * on every call, so two races share none. The systems work on the same frame one after another, so
 * moving a name in the list can change the outcome of a race.
 */
#include "simulation/rules/system_setup.h"

#include "simulation/rules/cards/play_card_system.h"
#include "simulation/rules/cards/steal_card_system.h"
#include "simulation/rules/debug_helper_system.h"
#include "simulation/rules/effects/action_log_system.h"
#include "simulation/rules/effects/armed_card_systems.h"
#include "simulation/rules/effects/effect_stacking_system.h"
#include "simulation/rules/effects/gameplay_effect_system.h"
#include "simulation/rules/effects/reaction_effect_system.h"
#include "simulation/rules/flow/cinematic_state_system.h"
#include "simulation/rules/flow/gameplay_state_system.h"
#include "simulation/rules/flow/position_in_race_system.h"
#include "simulation/rules/movement/driving_systems.h"
#include "simulation/rules/movement/movement_collision_system.h"
#include "simulation/rules/powers/core_boost_system.h"
#include "simulation/rules/powers/faction_passive_powers_system.h"
#include "simulation/rules/projectiles/projectile_collision_systems.h"
#include "simulation/rules/projectiles/projectile_movement_systems.h"
#include "simulation/rules/track/obstacles.h"
#include "simulation/rules/track/pulse_pips.h"
#include "simulation/rules/track/traps.h"

namespace tandor::sim {
namespace {

// Default-constructs one system for each type. A fold over the comma operator runs from left to
// right, so `InOrder<A, B>` puts A at index 0 and B at index 1.
template <class... Systems>
SimSystems InOrder() {
    SimSystems systems;
    (systems.push_back(std::make_unique<Systems>()), ...);
    return systems;
}

}  // namespace

SimSystems SystemSetup::CreateSystems() {
    // Traps and obstacles come after movement, so they are tested against the places that the
    // racers reached in this tick. `ObstacleSystem` starts disabled but holds its slot, so
    // switching it on later leaves the order as it is.
    return InOrder<InputSystem, GameplayStateSystem, PlayCardSystem,
                   // The effects reset each racer's extra speed, the next three add to it, and movement spends it.
                   GameplayEffectSystem, SpeedModifierSystem, SlipstreamSystem, CoreBoostSystem, MovementSystem,
                   // What the racers meet at their new places.
                   PulsePipeCollisionSystem, PositionInRaceSystem, GameplayEffectCollisionSystem,
                   // Every projectile moves before any looks for a contact.
                   ProjectileMovementSystem, HomingProjectileMovementSystem, ChangingLaneProjectileMovementSystem,
                   ProjectileCollisionSystem, HomingProjectileCollisionSystem, ChangingLaneProjectileCollisionSystem,
                   // The effects that these create start on the next tick.
                   TrapCollisionSystem, ObstacleSystem, StealCardSystem, CinematicStateSystem, DebugHelperSystem,
                   MovementCollisionSystem, GameplayEffectAoERaySystem, ReactionEffectSystem, ActionLogSystem,
                   FactionPassivePowersSystem, EffectStackingSystem>();
}

RaceSetup SystemSetup::CreateRace(RuntimeConfig config, AssetDatabase assets, bool allowDebugCommands) {
    // Both arguments are taken by value and moved on, so a caller that moves its own in pays for
    // no copy.
    return {.Config = std::move(config),
            .Assets = std::move(assets),
            .Systems = CreateSystems(),
            .AllowDebugCommands = allowDebugCommands};
}

}  // namespace tandor::sim
