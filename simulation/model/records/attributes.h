#pragma once

#include "platform/sim/values/fixed.h"
#include "platform/sim/values/record.h"
#include "simulation/model/enums.h"

namespace tandor::sim {

/// A value with bounds.
struct SimpleAttribute {
    Fixed BaseValue;
    Fixed CurrentValue;
    Fixed MaxValue;
    Fixed MinValue;

    void Initialize(Fixed baseValue, Fixed maxValue, Fixed minValue, Fixed currentValue) {
        *this = {baseValue, currentValue, maxValue, minValue};
    }
    void Set(Fixed amount) { CurrentValue = Clamp(amount, MinValue, MaxValue); }

    /// Each of these two keeps only the bound that it moves towards.
    void Add(Fixed amount) { CurrentValue = Min(MaxValue, CurrentValue + amount); }
    void Remove(Fixed amount) { CurrentValue = Max(MinValue, CurrentValue - amount); }
    std::string ToString() const;

    SIM_RECORD(32, 281, BaseValue, CurrentValue, MaxValue, MinValue)
};

/// A racer's speed in track units per tick.
struct VelocityAttribute {
    Fixed Acceleration;
    Fixed BaseSpeed;

    /// What effects, pads, slipstream and boost add or take in this tick.
    Fixed EffectsSpeed;
    Fixed MaxBaseSpeed;

    /// The upper bound of `EffectsSpeed`, and the lower bound of `BaseSpeed`.
    Fixed MaxValue;
    Fixed MinValue;

    void Initialize(Fixed acceleration, Fixed maxBaseSpeed) {
        *this = {.Acceleration = acceleration, .MaxBaseSpeed = maxBaseSpeed, .MaxValue = 10};
    }
    void Accelerate() {
        EffectsSpeed = 0;
        BaseSpeed = Min(MaxBaseSpeed, BaseSpeed + Acceleration);
    }
    void Brake() { BaseSpeed = EffectsSpeed = 0; }
    void RemoveBaseSpeed(Fixed amount) { BaseSpeed = Max(MinValue, BaseSpeed - amount); }
    void AddAffectedSpeed(Fixed amount) { EffectsSpeed = Min(MaxValue, EffectsSpeed + amount); }
    void RemoveAffectedSpeed(Fixed amount) { EffectsSpeed -= amount; }
    Fixed GetTotalSpeed() const { return BaseSpeed + EffectsSpeed; }

    SIM_RECORD(48, 307, Acceleration, BaseSpeed, EffectsSpeed, MaxBaseSpeed, MaxValue, MinValue)
};

/// A racer's three pools. Naming any other throws `std::out_of_range`.
struct HealthAttribute {
    Fixed currentArmor;
    Fixed currentHealth;
    Fixed currentShield;
    Fixed maxArmor;
    Fixed maxHealth;
    Fixed maxShield;

    /// Full health, and no armour or shield. Armour has the same cap as health.
    void Initialize(Fixed health, Fixed shieldCap) {
        *this = {.currentHealth = health, .maxArmor = health, .maxHealth = health, .maxShield = shieldCap};
    }
    Fixed GetCurrentHealthType(HealthTypes type) const;

    /// These three return the pool's new value.
    Fixed Set(HealthTypes type, Fixed value);
    Fixed AddHealth(HealthTypes type, Fixed value);
    Fixed RemoveHealth(HealthTypes type, Fixed value);
    void RestoreMaxHealth(HealthTypes type);
    Fixed GetTotalHealth() const { return currentArmor + currentHealth + currentShield; }
    bool HasShield() const { return currentShield > 0; }
    bool BotIsDead() const { return currentHealth <= 0; }

    SIM_RECORD(48, 239, currentArmor, currentHealth, currentShield, maxArmor, maxHealth, maxShield)
};

}  // namespace tandor::sim
