#pragma once

#include <cstddef>

#include "platform/sim/values/handles.h"
#include "simulation/model/enums.h"

namespace tandor::sim {

class FramePrinter;
class FrameSerializer;

/// Names the active member of a `GameplayEffectBehavior`.
enum class BehaviorTag : std::int32_t {
    NONE,
    SPEEDHANDLER,
    HORIZONTALMOVEMENTHANDLER,
    VFXHANDLER,
    HEALTHHANDLER,
    STUNHANDLER,
    PULSEHANDLER,
    DEBUFFSHIELDHANDLER,
    RESPAWNHANDLER,
    INCORPOREALSHANDLER,
    COLLISIONEFFECTHANDLER,
    BURNHANDLER,
    BURNBLOCKHANDLER,
    STEALHANDLER,
    AOERAYEFFECTHANDLER,
    ONGOINGTODIEHANDLER,
    ONREACTIONEFFECT,
    COVERUI
};
BOOST_DESCRIBE_ENUM(BehaviorTag, NONE, SPEEDHANDLER, HORIZONTALMOVEMENTHANDLER, VFXHANDLER, HEALTHHANDLER, STUNHANDLER,
                    PULSEHANDLER, DEBUFFSHIELDHANDLER, RESPAWNHANDLER, INCORPOREALSHANDLER, COLLISIONEFFECTHANDLER,
                    BURNHANDLER, BURNBLOCKHANDLER, STEALHANDLER, AOERAYEFFECTHANDLER, ONGOINGTODIEHANDLER,
                    ONREACTIONEFFECT, COVERUI)

/// Speeding up, slowing down and braking.
struct GameplayEffectBehavior_SpeedHandler {
    QBoolean nullifiedSlow;

    SIM_RECORD(4, 137, nullifiedSlow)
};

/// A lane change.
struct GameplayEffectBehavior_HorizontalMovement {
    SIM_RECORD(1, 139)
};

/// Showing or hiding a visual effect.
struct GameplayEffectBehavior_VFXHandler {
    SIM_RECORD(1, 149)
};

/// Damage, healing, shield and armour.
struct GameplayEffectBehavior_HealthHandler {
    SIM_RECORD(1, 151)
};

/// A stun.
struct GameplayEffectBehavior_Stun {
    QBoolean applied;

    SIM_RECORD(4, 157, applied)
};

/// A gain of pulses.
struct GameplayEffectBehavior_Pulse {
    SIM_RECORD(1, 163)
};

/// A shield against debuffs.
struct GameplayEffectBehavior_DebuffShield {
    SIM_RECORD(1, 167)
};

/// The return after a knock-out.
struct GameplayEffectBehavior_Respawn {
    SIM_RECORD(1, 173)
};

/// Passing through racers, pads and pips.
struct GameplayEffectBehavior_Incorporeal {
    QBoolean appliedIntangibility;

    SIM_RECORD(4, 179, appliedIntangibility)
};

/// Arming a card that fires on contact.
struct GameplayEffectBehavior_CollisionEffect {
    QBoolean applied;
    QBoolean removed;

    SIM_RECORD(8, 181, applied, removed)
};

/// Damage over time.
struct GameplayEffectBehavior_Burn {
    std::int32_t tickFrame = 0;
    QBoolean blocked;

    SIM_RECORD(8, 191, tickFrame, blocked)
};

/// Immunity to a burn.
struct GameplayEffectBehavior_BurnBlock {
    SIM_RECORD(1, 193)
};

/// Taking one of the opponent's cards.
struct GameplayEffectBehavior_Steal {
    QBoolean applied;

    SIM_RECORD(4, 197, applied)
};

/// Arming a card that fires in an area ahead.
struct GameplayEffectBehavior_AoERayEffect {
    QBoolean applied;
    QBoolean removed;

    SIM_RECORD(8, 199, applied, removed)
};

/// Arming a reaction to a fatal hit.
struct GameplayEffectBehavior_OnGoingToDie {
    SIM_RECORD(1, 211)
};

/// Arming a reaction to an overtake or a debuff.
struct GameplayEffectBehavior_OnReactionEffect {
    QBoolean applied;

    SIM_RECORD(4, 223, applied)
};

/// Covering the target's screen.
struct GameplayEffectBehavior_CoverUI {
    QBoolean applied;

    SIM_RECORD(4, 227, applied)
};

/// What an effect's handler remembers from tick to tick. Each accessor makes its member the active one, and clears
/// it unless it was active already.
class GameplayEffectBehavior {
public:
    static constexpr int SIZE = 12;

    /// For prototypes: the behaviour whose tag has that name. An unknown name is logged and selects nothing.
    static GameplayEffectBehavior Named(std::string_view tagName);

    BehaviorTag Field() const { return _field_used_; }

    auto& SpeedHandler() { return Use<GameplayEffectBehavior_SpeedHandler>(); }
    auto& HorizontalMovementHandler() { return Use<GameplayEffectBehavior_HorizontalMovement>(); }
    auto& VFXHandler() { return Use<GameplayEffectBehavior_VFXHandler>(); }
    auto& HealthHandler() { return Use<GameplayEffectBehavior_HealthHandler>(); }
    auto& StunHandler() { return Use<GameplayEffectBehavior_Stun>(); }
    auto& PulseHandler() { return Use<GameplayEffectBehavior_Pulse>(); }
    auto& DebuffShieldHandler() { return Use<GameplayEffectBehavior_DebuffShield>(); }
    auto& RespawnHandler() { return Use<GameplayEffectBehavior_Respawn>(); }
    auto& IncorporealsHandler() { return Use<GameplayEffectBehavior_Incorporeal>(); }
    auto& CollisionEffectHandler() { return Use<GameplayEffectBehavior_CollisionEffect>(); }
    auto& BurnHandler() { return Use<GameplayEffectBehavior_Burn>(); }
    auto& BurnBlockHandler() { return Use<GameplayEffectBehavior_BurnBlock>(); }
    auto& StealHandler() { return Use<GameplayEffectBehavior_Steal>(); }
    auto& AoERayEffectHandler() { return Use<GameplayEffectBehavior_AoERayEffect>(); }
    auto& OnGoingToDieHandler() { return Use<GameplayEffectBehavior_OnGoingToDie>(); }
    auto& OnReactionEffect() { return Use<GameplayEffectBehavior_OnReactionEffect>(); }
    auto& CoverUI() { return Use<GameplayEffectBehavior_CoverUI>(); }

    std::uint32_t Hash() const;

    /// Both cover the tag and the active member only.
    void Serialize(FrameSerializer& serializer);
    void Print(std::string_view path, FramePrinter& printer) const;

private:
    /// In the order of their tags.
    using Members =
        TypeList<GameplayEffectBehavior_SpeedHandler, GameplayEffectBehavior_HorizontalMovement,
                 GameplayEffectBehavior_VFXHandler, GameplayEffectBehavior_HealthHandler, GameplayEffectBehavior_Stun,
                 GameplayEffectBehavior_Pulse, GameplayEffectBehavior_DebuffShield, GameplayEffectBehavior_Respawn,
                 GameplayEffectBehavior_Incorporeal, GameplayEffectBehavior_CollisionEffect,
                 GameplayEffectBehavior_Burn, GameplayEffectBehavior_BurnBlock, GameplayEffectBehavior_Steal,
                 GameplayEffectBehavior_AoERayEffect, GameplayEffectBehavior_OnGoingToDie,
                 GameplayEffectBehavior_OnReactionEffect, GameplayEffectBehavior_CoverUI>;

    template <class Member>
    Member& Use() {
        constexpr auto TAG = static_cast<BehaviorTag>(IndexOf<Member>(Members{}) + 1);
        if (_field_used_ != TAG) Select(TAG);
        return *reinterpret_cast<Member*>(_storage);
    }

    void Select(BehaviorTag tag) {
        *this = {};
        _field_used_ = tag;
    }

    /// Shows the shared storage as each member in turn, with that member's tag.
    template <class Visitor>
    void ForEachView(Visitor visit) const;

    BehaviorTag _field_used_{};
    alignas(4) std::byte _storage[8]{};
};

static_assert(sizeof(GameplayEffectBehavior) == GameplayEffectBehavior::SIZE);

}  // namespace tandor::sim
