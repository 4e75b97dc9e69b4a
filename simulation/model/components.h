#pragma once

#include "simulation/model/records/bot.h"
#include "simulation/model/records/collisions.h"
#include "simulation/model/records/deck.h"
#include "simulation/model/records/effects.h"
#include "simulation/model/records/powers.h"
#include "simulation/model/records/projectiles.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/records/track_objects.h"

namespace tandor::sim {

/// Every component. The order decides the checksum, so it binds all peers.
using Components =
    TypeList<ActiveSpeedModifier, Bot, ChangingLaneProjectile, CinematicState, CollisionGameplayEffectsDataContainer,
             CollisionMovementDataContainer, CoreBoostData, Deck, FactionPassivePowersData, GameplayEffect,
             GameplayEffectData, GameplayEffectLogsDataContainer, GameplayState, HomingProjectile, Obstacle,
             PlayCardInfoContainer, PlayerID, Projectile, PulsePipData, PulsePipe, QTransform,
             RayAOEGameplayEffectsDataContainer, ReactionGameplayEffectsDataContainer, StealingSystemData,
             TekScrapMetal, Trap>;

}  // namespace tandor::sim
