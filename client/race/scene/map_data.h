#pragma once

#include "platform/engine/objects/component.h"
#include "platform/sim/frame/entity_prototype.h"

namespace tandor {

/// Names the simulation's map that a race scene shows.
class MapData : public Component {
public:
    explicit MapData(sim::AssetHandle<sim::Map> map) : Asset(map) {}

    sim::AssetHandle<sim::Map> Asset;
};

}  // namespace tandor
