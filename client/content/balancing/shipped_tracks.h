#pragma once

#include <array>
#include <string_view>

#include "platform/sim/frame/entity_prototype.h"
#include "simulation/model/databases/track_databases.h"

namespace tandor {

/// One of the tracks that come with the client.
struct ShippedTrack {
    /// What arenas call the track. It is also the asset path of its map.
    std::string_view id;
    std::string_view scene;
    /// Its folder in assets/tracks.
    std::string_view folder;
    sim::ETrackType type;

    constexpr sim::AssetHandle<sim::Map> Map() const { return {sim::AssetIdOf(id)}; }
};

inline constexpr ShippedTrack CITY_TRACK{"track_01", "RaceMultiplayer", "city", sim::ETrackType::Race};
inline constexpr ShippedTrack TEMPLE_TRACK{"track_02", "RaceMultiplayerTrack2", "temple", sim::ETrackType::Race};
inline constexpr ShippedTrack TEST_TRACK{"track_test", "RaceTestTrack", "test", sim::ETrackType::Test};
inline constexpr std::array SHIPPED_TRACKS{CITY_TRACK, TEMPLE_TRACK, TEST_TRACK};

sim::TrackDetailDatabase ShippedTrackDetails();
sim::SpeedModifierDatabase ShippedBoostPads();

}  // namespace tandor
