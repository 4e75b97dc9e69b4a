#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/scene/backdrop.h"
#include "platform/engine/space/bezier_path.h"

namespace tandor {

struct ShippedTrack;

/// What a track's text says; docs/content.md gives the format. Places on the track are distances along its path.
struct TrackDescription {
    struct Fog {
        Color color = CLEAR;
        float start = 0;
        float end = 1;
    };

    struct Road {
        Color surface, lines, leftRail, rightRail;
    };

    struct Pad {
        int lane;
        float from, to;
        float bonus;
    };

    /// Where the fog and the lane lines change colour.
    struct Zone {
        float at;
        Color fog, lines;
    };

    /// One copy of a model.
    struct Prop {
        std::string model;
        Pose pose;
        float scale = 1;
        Color accent = WHITE;
    };

    struct Tower {
        /// Of the middle of its foot.
        Pose pose;
        Vec3 size;
        /// The side of a window's cell. Far towers have larger ones, which do not shimmer.
        float storey;
        Color wall;
    };

    /// A camera move of the intro. Its offsets, at the start and at the end, are to the right, up and along the road.
    struct Shot {
        float seconds;
        float from, to;
        std::array<Vec3, 2> eye, look;
    };

    /// Throws `gfx::ModelError`, which gives the line.
    static TrackDescription Parse(std::string_view text);

    /// The track's bundle must have been downloaded.
    static TrackDescription Load(const ShippedTrack& track);

    BezierPath path;
    gfx::Sky sky;
    /// The light on the edges of the models.
    Color rim;
    gfx::GroundGrid ground;
    Fog fog;
    Road road;
    std::vector<Pad> pads;
    std::vector<Zone> zones;
    std::vector<Prop> props;
    std::vector<Tower> towers;
    std::vector<Shot> shots;
};

}  // namespace tandor
