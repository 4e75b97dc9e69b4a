#pragma once

#include <string>
#include <vector>

#include "platform/sim/asset_database.h"
#include "platform/sim/values/fixed.h"
#include "simulation/model/databases/find_first.h"
#include "simulation/model/enums.h"

namespace tandor::sim {

/// What the rules need to know of each map.
struct TrackDetailDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 103;

    /// One map's lanes and optional rules.
    struct TrackData {
        std::string Id;
        AssetId MapId = 0;
        ETrackType Type{};
        std::uint8_t Lanes = 0;

        /// The pips that lie side by side in one row.
        std::int32_t PulsePipCount = 0;
        bool ObstaclesEnabled = false;
        bool SlipstreamsEnabled = false;
        bool CoreBoostEnabled = false;
        bool CollisionEnabled = false;
    };

    std::vector<TrackData> TrackDetails;

    bool HasMapId(AssetId map) const { return FindFirst(TrackDetails, &TrackData::MapId, map) != nullptr; }

    /// An all-zero record for a map that has none.
    const TrackData& GetTrackDetails(AssetId map) const {
        static const TrackData NONE;
        const TrackData* track = FindFirst(TrackDetails, &TrackData::MapId, map);
        return track ? *track : NONE;
    }
};

/// A boost pad: a stretch of one lane of one map.
struct SpeedModifierPad {
    std::string Id;
    AssetId mapId = 0;
    std::uint8_t lane = 0;
    Fixed startPoint;
    Fixed endPoint;

    /// Track units per tick, added to the speed of a racer on the pad.
    Fixed effectValue;
};

/// The boost pads of all maps.
struct SpeedModifierDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 101;

    std::vector<SpeedModifierPad> SpeedModifierPads;
};

/// The tuning of the speed that a trailing racer gains. Distances are in track units.
struct SlipstreamDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 97;

    Fixed SpeedBoostMultiplier = 0.1_fx;
    Fixed OpponentFarMultiplier = 3;
    Fixed OtherFarMultiplier = 2;
    Fixed OpponentLosMultiplier = 2;
    Fixed OtherLaneLosMultiplier = 1;
    Fixed OpponentBehindMultiplier = 1;
    Fixed Acceleration = 0.01_fx;
    Fixed DecelerationMultiplier = 10;
    Fixed FarDistance = 50;
    Fixed LosDistance = 5;
    Fixed BehindDistance = 2;
};

}  // namespace tandor::sim
