#pragma once

#include <string_view>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// The values of `Projectile::Direction`.
struct ProjectileDirection {
    static constexpr std::uint8_t FORWARD = 0;
    static constexpr std::uint8_t HOMING_FORWARD = 1;
    static constexpr std::uint8_t BACKWARD = 2;
};

/// Launches the three kinds of projectile, from the shooter's place cut to a whole track unit.
struct ProjectileFactory {
    static constexpr std::string_view ENTITY_PROTOTYPE_ROOT = "Resources/DB/EntityPrototypes/";
    static constexpr std::string_view PROJECTILES_FOLDER = "Projectiles/";
    static constexpr std::string_view PROJECTILE_PROTOTYPE_SUFIX = "-projectile";
    static constexpr std::string_view ENITY_PROTOTYPE_SUFIX = "|EntityPrototype";

    /// The ticks between two steps of a projectile that changes lane.
    static constexpr int TICKS_INCREMENT = 120;

    static void CreateProjectile(SimFrame& frame, const Bot& bot, const CardInfo& cardInfo, const CardData& card,
                                 std::uint8_t direction);

    static void CreateChangingLanesProjectile(SimFrame& frame, const Bot& bot, const CardInfo& cardInfo,
                                              const CardData& card, std::uint8_t direction);

    static void CreateHomingProjectile(SimFrame& frame, const Bot& bot, const Bot& targetBot, const CardInfo& cardInfo,
                                       const CardData& card);
};

/// The ticks in which a projectile speeds up: three quarters of a second at this rate, to the nearest tick, halves
/// to the even one.
constexpr int AccelerationTicks(int updateFps) {
    const int quarters = updateFps * 3;
    const int ticks = quarters / 4;
    const int rest = quarters % 4;
    return rest > 2 || (rest == 2 && ticks % 2 == 1) ? ticks + 1 : ticks;
}

/// In track units per tick. A projectile reaches its top speed in its first 0.75 s, and flies backward at half of it.
Fixed GetSpeed(const SimFrame& frame, const Projectile& projectile);

/// Whether a homing projectile has the entity for its target.
bool IsTargetedByAnotherProjectile(const SimFrame& frame, EntityHandle projectileEntity);

}  // namespace tandor::sim
