#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

// The numbers travel between peers and the names appear in the balancing files, so neither may change.

namespace tandor::sim {

/// The stages of a race. `Deactivate` is never entered.
enum class EGameplayState : std::int32_t {
    WaitingForPlayers,
    PlayersSentPlayerData,
    IntroCinematics,
    Countdown,
    Initialize,
    Match,
    MatchEnd,
    Deactivate
};
BOOST_DESCRIBE_ENUM(EGameplayState, WaitingForPlayers, PlayersSentPlayerData, IntroCinematics, Countdown, Initialize,
                    Match, MatchEnd, Deactivate)

/// The stages of the intro.
enum class ECinematicState : std::int32_t { Idle, Started, OnGoing, Skipped, Ending, Ended };
BOOST_DESCRIBE_ENUM(ECinematicState, Idle, Started, OnGoing, Skipped, Ending, Ended)

/// A test track has no intro and no finish, and lets the player pick every card.
enum class ETrackType : std::int32_t { Race, Test };
BOOST_DESCRIBE_ENUM(ETrackType, Race, Test)

/// `All` is the faction of neutral cards and default racers.
enum class EFactionTypes : std::int32_t { All, Tek, Styler, Boff };
BOOST_DESCRIBE_ENUM(EFactionTypes, All, Tek, Styler, Boff)

/// What an effect does.
enum class EEffectTypeBehavior : std::int32_t {
    SpeedUp,
    SlowDown,
    Stun,
    Damage,
    Heal,
    Shield,
    DebuffShield,
    Speed,
    HorizontalMovement,
    PulsesUp,
    PulsesDown,
    AddVFX,
    RemoveVFX,
    Death,
    Respawn,
    Intangibility,
    CollisionEffect,
    Burn,
    BurnBlock,
    Steal,
    StunCleanse,
    Cosmetic,
    AOERayEffect,
    OnGoingToDie,
    OnBotOvertake,
    OnStuckByDebuff,
    Brake,
    CoverUI,
    Incorporeal,
    Armor,
    ArmorDamage,
    AOEConeEffect
};
BOOST_DESCRIBE_ENUM(EEffectTypeBehavior, SpeedUp, SlowDown, Stun, Damage, Heal, Shield, DebuffShield, Speed,
                    HorizontalMovement, PulsesUp, PulsesDown, AddVFX, RemoveVFX, Death, Respawn, Intangibility,
                    CollisionEffect, Burn, BurnBlock, Steal, StunCleanse, Cosmetic, AOERayEffect, OnGoingToDie,
                    OnBotOvertake, OnStuckByDebuff, Brake, CoverUI, Incorporeal, Armor, ArmorDamage, AOEConeEffect)

/// When an effect is created.
enum class EEffectApplicationType : std::int32_t { InitialEffect, GameplayInput, Instant, Collision, AoE, Reaction };
BOOST_DESCRIBE_ENUM(EEffectApplicationType, InitialEffect, GameplayInput, Instant, Collision, AoE, Reaction)

/// Who receives an effect.
enum class ETarget : std::int32_t { ALL, SELF, ENEMY };
BOOST_DESCRIBE_ENUM(ETarget, ALL, SELF, ENEMY)

/// A racer's three pools.
enum class HealthTypes : std::int32_t { Health, Shield, Armor };
BOOST_DESCRIBE_ENUM(HealthTypes, Health, Shield, Armor)

/// Why a racer's health changed.
enum class EHealthChangeReason : std::int32_t { Any, Heal, Attack, CoreBoost, Respawn };
BOOST_DESCRIBE_ENUM(EHealthChangeReason, Any, Heal, Attack, CoreBoost, Respawn)

/// The side on which a racer was hit by the other.
enum class ECollisionDirection : std::int32_t { Front, Back, Left, Right };
BOOST_DESCRIBE_ENUM(ECollisionDirection, Front, Back, Left, Right)

/// The category that a card shows.
enum class ECardTypes : std::int32_t { Offensive, Defensive, Remix, Special };
BOOST_DESCRIBE_ENUM(ECardTypes, Offensive, Defensive, Remix, Special)

/// What a card is to the rules and to the AI.
enum class ELogicCardTypes : std::int32_t {
    Offensive,
    Defensive,
    Remix,
    Special,
    Healing,
    Trap,
    Projectile,
    Obstacle,
    FactionPower
};
BOOST_DESCRIBE_ENUM(ELogicCardTypes, Offensive, Defensive, Remix, Special, Healing, Trap, Projectile, Obstacle,
                    FactionPower)

/// How the client lets a player aim a card.
enum class ETargetingType : std::int32_t { Self, Homing, Bombardment, Collision, Deploy, Directional, Reaction };
BOOST_DESCRIBE_ENUM(ETargetingType, Self, Homing, Bombardment, Collision, Deploy, Directional, Reaction)

/// What playing a card sets off.
enum class EBehaviourType : std::int32_t {
    Self,
    Homing,
    Bombardment,
    Collision,
    Deploy,
    Directional,
    AoERay,
    ChangingLaneProjectile,
    DeployAhead,
    Reaction
};
BOOST_DESCRIBE_ENUM(EBehaviourType, Self, Homing, Bombardment, Collision, Deploy, Directional, AoERay,
                    ChangingLaneProjectile, DeployAhead, Reaction)

}  // namespace tandor::sim
