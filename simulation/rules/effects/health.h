#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Drains shield, then armour, then health. Lost health slows the racer, and none left knocks it out.
void Damage(SimFrame& frame, Bot& bot, PlayerID attacker, Fixed amount);

/// The attacker spends all of its armour as damage, and gets a share back for a knock-out.
void DamageEnemyWithMyArmor(SimFrame& frame, Bot& targetBot, PlayerID attacker);
void Heal(SimFrame& frame, Bot& bot, Fixed amount);
void AddShield(SimFrame& frame, Bot& bot, Fixed amount);
void AddArmor(SimFrame& frame, Bot& bot, Fixed amount);

/// Brings a racer back with full health. Shield and armour stay as they are.
void Respawn(SimFrame& frame, Bot& bot);

}  // namespace tandor::sim
