#include "client/content/balancing/shipped_tracks.h"

#include "platform/base/text.h"

namespace tandor {
namespace {

using namespace sim;

constexpr std::uint8_t LANES = 3;
constexpr int PIPS_PER_ROW = 2;

/// A boost pad, in track units of a lap of 1000.
struct Pad {
    const ShippedTrack& track;
    std::uint8_t lane;
    int start;
    int length;
    Fixed bonus;
};

// These are baked from the tracks' layouts, and a test keeps the two in step.
// The city spreads long pads over the lap. The temple chains short, strong ones across the lanes, as a slalom.
constexpr Pad PADS[] = {
    {CITY_TRACK, 2, 90, 30, 0.15_fx},    {CITY_TRACK, 0, 250, 30, 0.15_fx},  {CITY_TRACK, 1, 410, 40, 0.15_fx},
    {CITY_TRACK, 2, 580, 30, 0.15_fx},   {CITY_TRACK, 0, 730, 30, 0.15_fx},  {CITY_TRACK, 1, 900, 45, 0.2_fx},

    {TEMPLE_TRACK, 2, 130, 20, 0.2_fx},  {TEMPLE_TRACK, 1, 170, 20, 0.2_fx}, {TEMPLE_TRACK, 0, 210, 20, 0.2_fx},
    {TEMPLE_TRACK, 1, 450, 60, 0.12_fx}, {TEMPLE_TRACK, 0, 720, 20, 0.2_fx}, {TEMPLE_TRACK, 1, 760, 20, 0.2_fx},
    {TEMPLE_TRACK, 2, 800, 20, 0.2_fx},

    {TEST_TRACK, 2, 250, 30, 0.15_fx},   {TEST_TRACK, 2, 750, 30, 0.15_fx},
};

}  // namespace

TrackDetailDatabase ShippedTrackDetails() {
    TrackDetailDatabase database;
    for (const ShippedTrack& track : SHIPPED_TRACKS) {
        // On the test track nothing but the cards acts on a racer. The race tracks take their switches from the
        // constants.
        const bool isRace = track.type == ETrackType::Race;
        database.TrackDetails.push_back({
            .Id = std::string(track.id),
            .MapId = track.Map().Id,
            .Type = track.type,
            .Lanes = LANES,
            .PulsePipCount = PIPS_PER_ROW,
            .ObstaclesEnabled = isRace,
            .SlipstreamsEnabled = isRace,
            .CoreBoostEnabled = true,
            .CollisionEnabled = isRace,
        });
    }
    return database;
}

SpeedModifierDatabase ShippedBoostPads() {
    SpeedModifierDatabase database;
    for (const Pad& pad : PADS) {
        database.SpeedModifierPads.push_back({
            .Id = Format("{0}-pad-{1}", pad.track.id, pad.start),
            .mapId = pad.track.Map().Id,
            .lane = pad.lane,
            .startPoint = pad.start,
            .endPoint = pad.start + pad.length,
            .effectValue = pad.bonus,
        });
    }
    return database;
}

}  // namespace tandor
