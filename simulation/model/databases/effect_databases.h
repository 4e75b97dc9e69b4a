#pragma once

#include <vector>

#include "platform/sim/asset_database.h"
#include "simulation/model/databases/card_data.h"

namespace tandor::sim {

/// The effects that every racer receives when the race starts.
struct InitialEffectsDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 89;

    std::vector<CardEffectData> initialEffects;

    /// The first match, or null.
    const CardEffectData* GetEffectData(std::string_view id) const;

    /// Changes the first `Speed` effect and returns it; an empty record when there is none.
    CardEffectData SetAccelerationEffect(Fixed value);
};

/// The effects of lane changes, braking, pip pickups and respawning, by pseudo id.
struct GameplayInputDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 83;

    std::vector<CardEffectData> InputDatas;

    /// The first match, or null.
    const CardEffectData* GetInputData(std::int32_t id) const;
};

}  // namespace tandor::sim
