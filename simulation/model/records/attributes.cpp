/*
 * Changes a racer's health, shield and armour through one shared path: the pool's type selects a
 * pair of member pointers, which each method then applies to its own record.
 */
#include "simulation/model/records/attributes.h"

#include <stdexcept>

#include "platform/base/text.h"

namespace tandor::sim {
namespace {

struct Pool {
    Fixed HealthAttribute::* current;
    Fixed HealthAttribute::* max;
};

Pool PoolOf(HealthTypes type) {
    switch (type) {
        case HealthTypes::Health: return {&HealthAttribute::currentHealth, &HealthAttribute::maxHealth};
        case HealthTypes::Shield: return {&HealthAttribute::currentShield, &HealthAttribute::maxShield};
        case HealthTypes::Armor: return {&HealthAttribute::currentArmor, &HealthAttribute::maxArmor};
    }
    // Reached only by a number cast to the enum that names no pool.
    throw std::out_of_range("type");
}

}  // namespace

std::string SimpleAttribute::ToString() const {
    return Format("current {0}, base {1}, max {2}, min {3}", CurrentValue, BaseValue, MaxValue, MinValue);
}

Fixed HealthAttribute::GetCurrentHealthType(HealthTypes type) const {
    return this->*PoolOf(type).current;
}

Fixed HealthAttribute::Set(HealthTypes type, Fixed value) {
    const Pool pool = PoolOf(type);
    return this->*pool.current = Clamp(value, 0, this->*pool.max);
}

// Only the cap is enforced: 90 of 100 plus 20 gives 100, while a negative amount could take the
// pool below zero.
Fixed HealthAttribute::AddHealth(HealthTypes type, Fixed value) {
    const Pool pool = PoolOf(type);
    return this->*pool.current = Min(this->*pool.max, this->*pool.current + value);
}

// Stops at zero and drops the excess: a shield of 10 that loses 25 ends at 0, and the other 15
// touch no other pool.
Fixed HealthAttribute::RemoveHealth(HealthTypes type, Fixed value) {
    const Pool pool = PoolOf(type);
    return this->*pool.current = Max(0, this->*pool.current - value);
}

void HealthAttribute::RestoreMaxHealth(HealthTypes type) {
    const Pool pool = PoolOf(type);
    this->*pool.current = this->*pool.max;
}

}  // namespace tandor::sim
