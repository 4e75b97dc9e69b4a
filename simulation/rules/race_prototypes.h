#pragma once

#include <string>

#include "platform/sim/frame/entity_prototype.h"
#include "simulation/model/databases/card_database.h"

namespace tandor::sim {

/// Adds every entity template that the rules can ask for with these cards. The `View` of each is the last name in
/// its path, such as " MultiplayerPlayerView ", " Trap - firewall " or " homer - projectile ".
void AddRacePrototypes(AssetDatabase& assets, const CardDatabase& cards);

/// A map with the singletons that the rules need. Until a track with obstacles works out its own, `lookAhead` is how
/// far in front of the opponent a trap is deployed, in track units.
Map MakeRaceMap(std::string scene, Fixed lookAhead = 40);

}  // namespace tandor::sim
