#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/values/fixed.h"
#include "simulation/model/enums.h"

namespace tandor::sim {

/// The definition of one effect of a card, of a gameplay input or of a racer's start.
struct CardEffectData {
    /// At most 31 UTF-16 code units, since running effects carry it.
    std::string Id;
    std::int32_t IntId = 0;
    std::string Description;
    EEffectTypeBehavior EffectType{};
    EEffectApplicationType ApplicationType{};
    Fixed Value;
    ETarget TargetType{};
    std::uint32_t DelayInFrames = 0;

    /// Negative for an effect that never ends.
    std::int32_t DurationInFrames = 0;
    Fixed BaseDurationInSeconds;
    std::string VFXId;
    std::string SFXId;
    ETarget VFXTargetType{};
    std::uint32_t VFXDelayInFrames = 0;
    bool ShouldRemoveVFX = false;
    Fixed DelayInSeconds;
    Fixed VFXDelayInSeconds;

    bool IsIndefinite() const { return DurationInFrames < 0; }

    /// Throws `SimError` for an id or an enumeration value that no running effect could hold.
    void Validate() const;

    bool operator==(const CardEffectData&) const = default;
};

/// The definition of a card.
struct CardData {
    std::string Id;
    std::int32_t IntId = 0;
    std::string techCard;
    std::string DisplayName;

    /// In this text, `!0` stands for the value of effect 0 and `!d0` for its duration.
    std::string DefaultDescription;
    std::uint8_t PulseCost = 0;
    ECardTypes CardType{};
    EFactionTypes FactionType{};
    ELogicCardTypes LogicCardType{};
    ETargetingType TargetingType{};
    EBehaviourType BehaviourType{};
    std::uint8_t TrapCount = 0;

    /// The ticks for which the card's trap or projectile lasts.
    std::int32_t LifetimeDuration = 0;
    std::string WindUpVFXId;
    std::string WindUpSFXId;

    /// Weights of the deal roll, which never picks a card of weight 0.
    std::int32_t UsefulnessLosing = 0;
    std::int32_t UsefulnessWinning = 0;
    std::int32_t DrawChance = 0;
    Fixed WindupVFXDurationInSeconds;

    /// Track units per tick.
    Fixed ProjectileMaxSpeed;
    std::int32_t offense = 0;
    std::int32_t defense = 0;
    std::int32_t tactics = 0;
    std::int32_t speed = 0;
    std::vector<CardEffectData> CardEffects;

    /// `DefaultDescription` with the numbers filled in.
    std::string Description() const;

    /// The descriptions of the effects that have one.
    std::vector<std::string> EffectDescriptions() const;

    /// The first match, or null.
    const CardEffectData* GetEffectData(EEffectTypeBehavior type) const;
    const CardEffectData* GetEffectData(std::string_view id) const;
    bool HasEffectType(EEffectTypeBehavior type) const { return GetEffectData(type) != nullptr; }

    bool operator==(const CardData&) const = default;
};

}  // namespace tandor::sim
