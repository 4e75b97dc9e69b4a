/*
 * Builds the visible road and its boost pads from a track description. Cross-sections are swept
 * along poses sampled from the path, and two shadings draw the markings from the u and v that the
 * sweeps lay down. AddRoad makes deck, rails and surface from one shared list of poses, so that
 * their edges meet. AddPads makes a glowing strip for each pad, plus an object with a
 * SpeedBoostPad that holds its bonus and its two ends.
 */
#include "client/race_view/track/road.h"

#include "client/race_view/scene_effects/fog_trigger.h"
#include "client/race_view/scene_effects/shader_global_float_setter.h"
#include "client/race_view/track/race_path.h"
#include "client/race_view/track/speed_boost_pad.h"
#include "platform/base/text.h"
#include "platform/engine/render/mesh/mesh_builder.h"

namespace tandor {
namespace {

using namespace gfx;

/// Racers hover from a little below the race line.
constexpr float SURFACE = -0.3f;
// The road shading has this width written into its numbers: its edge tint starts at 7 and is full
// at 13, and its kerb begins at 11.9. They have to change together.
constexpr float HALF_WIDTH = 13;
// The pad shading counts on this too: its chevrons end at 2.6 and its edge lines are full from
// 3.2, just inside the strip.
constexpr float HALF_PAD = 3.3f;
constexpr float SWEEP_SPACING = 5;
constexpr float DASH_PERIOD = 14;
/// Added to a blue road, it comes out as the theme's green.
constexpr Color PAD_LIGHT = Color::Hex(0x24E03C);
constexpr const char* PAD_FLOW = "_PadFlow";

// u is world units across the road, and v counts dashes along it. Dashes, seams and kerbs are what makes the speed
// felt; each fades out where it gets thinner than a pixel.
const Shading& RoadShading() {
    // The lane lines stand 4 units either side of the middle, half of RacePath::LANE_WIDTH, so
    // they part three lanes. The sign of u picks the left or the right colour.
    static const Shading SHADING{.properties = {{FogTrigger::LINES_COLOR, WHITE}, {"_Left", WHITE}, {"_Right", WHITE}},
                                 .fragment = R"(
            vec2 perPixel = fwidth(uv);
            float across = abs(uv.x), along = abs(fract(uv.y) - 0.5);
            float line = clamp((0.14 - abs(across - 4.0)) / perPixel.x + 0.5, 0.0, 1.0) * min(0.28 / perPixel.x, 1.0);
            float dash = clamp((along - 0.28) / perPixel.y + 0.5, 0.0, 1.0);
            float sharp = max(1.0 - 4.0 * perPixel.y, 0.0);
            float kerb = clamp((across - 11.9) / perPixel.x + 0.5, 0.0, 1.0) * mix(0.45, dash, sharp);
            float edge = max(across - 7.0, 0.0) / 6.0;
            result.rgb *= 1.0 + (0.25 - along) * 0.35 * sharp;
            result.rgb += (uv.x < 0.0 ? _Left : _Right).rgb * (edge * edge * 0.17 + kerb * 0.3);
            result.rgb = mix(result.rgb, _TrackLinesColor.rgb, line * dash);)"};
    return SHADING;
}

// u and v are world units. Chevrons run forwards between two edge lines.
const Shading& PadShading() {
    // A chevron repeats every 9 units. Adding the distance from the middle makes the arms trail
    // behind the tip, and subtracting the time moves the pattern forwards: a flow of 1.5 carries
    // it 13.5 units for each unit of uTime.
    static const Shading SHADING{.properties = {{PAD_FLOW, 0.f}},
                                 .fragment = R"(
            float across = abs(uv.x), run = (uv.y + across * 1.3) / 9.0 - uTime * _PadFlow;
            float wave = abs(fract(run) - 0.5);
            float chevron = clamp((0.13 - wave) / fwidth(run) + 0.5, 0.0, 1.0) * step(across, 2.6);
            float glow = (1.0 - 2.0 * wave) * (1.0 - 2.0 * wave);
            result.a *= 0.14 + 0.22 * glow + 0.65 * chevron + 0.6 * smoothstep(2.9, 3.2, across);)",
                                 .blend = Blend::Additive,
                                 .order = -2};
    return SHADING;
}

Mesh Surface(const TrackDescription& track, const std::vector<Pose>& lap) {
    MeshBuilder mesh;
    mesh.paint = {track.road.surface};
    // Rounding gives the lap a whole number of dashes, so the pattern joins up where the lap
    // closes: a length of 1000 gets 71 dashes of about 14.08 units instead of 71.43 of 14.
    mesh.Sweep(lap, {{-HALF_WIDTH, SURFACE}, {HALF_WIDTH, SURFACE}},
               {0, std::round(track.path.Length() / DASH_PERIOD)});
    return mesh.Build();
}

/// The kerb walls and the underside.
Mesh Deck(const TrackDescription& track, const std::vector<Pose>& lap) {
    constexpr float OUTER = HALF_WIDTH + 1, TOP = 0.4f;
    MeshBuilder mesh;
    // The alpha is set again after the scaling, so the deck is opaque whatever the factor does to
    // it.
    mesh.paint = {(track.road.surface * 0.55f).WithAlpha(1)};
    // The outline starts and ends at the edges of the road surface, which leaves no gap between
    // the two meshes. In between it goes over the right wall, narrows from 14 to 11 units on the
    // underside, and comes back up on the left.
    mesh.Sweep(lap, {{HALF_WIDTH, SURFACE},
                     {HALF_WIDTH, TOP},
                     {OUTER, TOP},
                     {OUTER - 3, -3},
                     {3 - OUTER, -3},
                     {-OUTER, TOP},
                     {-HALF_WIDTH, TOP},
                     {-HALF_WIDTH, SURFACE}});
    return mesh.Build();
}

Mesh Rails(const TrackDescription& track, const std::vector<Pose>& lap) {
    MeshBuilder mesh;
    for (const auto& [side, color] : {std::pair{-1.f, track.road.leftRail}, {1.f, track.road.rightRail}}) {
        std::vector<Vec3> points;
        // The kerb's top runs from 13 to 14 units out, so 13.5 puts the rail over its middle.
        for (const Pose& pose : lap) points.push_back(pose * Vec3(side * (HALF_WIDTH + 0.5f), 0.7f, 0));
        // The last sample is replaced by the first, so the beam closes exactly.
        points.back() = points.front();
        mesh.paint = {.color = color, .glow = 1};
        mesh.Beam(points, 1.4f);
    }
    return mesh.Build();
}

Mesh PadStrip(const BezierPath& path, const TrackDescription::Pad& pad, const Pose& inLane) {
    std::vector<Pose> poses = path.Poses(pad.from, pad.to, SWEEP_SPACING);
    // Shifting each pose in its own frame keeps the strip in its lane through bends; shifting the
    // finished strip as a whole would not.
    for (Pose& pose : poses) pose = pose * inLane;

    MeshBuilder mesh;
    mesh.paint = {PAD_LIGHT};
    // The strip floats 0.15 above the road so that the two surfaces do not coincide. Its v runs
    // over the pad's length, which keeps the chevrons the same size on short and long pads.
    mesh.Sweep(poses, {{-HALF_PAD, SURFACE + 0.15f}, {HALF_PAD, SURFACE + 0.15f}}, {0, pad.to - pad.from});
    return mesh.Build();
}

Ref<Object> AddMarker(Object& parent, std::string name, const Pose& pose) {
    const auto marker = parent.AddChild(std::move(name));
    SetPose(marker->transform, pose);
    return marker;
}

}  // namespace

Ref<MeshRenderer> AddRoad(Object& parent, const TrackDescription& track) {
    // The sweep's spacing sets how closely the meshes follow bends; a smaller one adds geometry to
    // all three.
    const std::vector<Pose> lap = track.path.Poses(0, track.path.Length(), SWEEP_SPACING);
    const auto road = parent.AddChild("Road");
    road->Add<MeshRenderer>(Deck(track, lap), Material(shadings::Unlit()));
    road->Add<MeshRenderer>(Rails(track, lap), Material(shadings::Halo()));
    // The surface's renderer is the one returned, because its material has the LINES_COLOR
    // property that a FogTrigger blends on its trackRenderer.
    return road->Add<MeshRenderer>(Surface(track, lap),
                                   Material(RoadShading(), {{FogTrigger::LINES_COLOR, track.road.lines},
                                                            {"_Left", track.road.leftRail},
                                                            {"_Right", track.road.rightRail}}));
}

void AddPads(Object& parent, const TrackDescription& track, std::string_view trackId) {
    const auto pads = parent.AddChild("Pads");
    // The speed is set as a global under the name that PadShading reads, so one value drives the
    // chevrons of all pads.
    pads->Add<ShaderGlobalFloatSetter>(PAD_FLOW)->SetValue(1.5f);

    const Material material(PadShading());
    for (const TrackDescription::Pad& pad : track.pads) {
        // Lane 1 lies on the race line, lane 0 is 8 units to its left and lane 2 is 8 to its
        // right.
        const Pose inLane{RIGHT * ((pad.lane - 1) * RacePath::LANE_WIDTH)};
        pads->Add<MeshRenderer>(PadStrip(track.path, pad, inLane), material);

        const Pose start = track.path.PoseAt(pad.from) * inLane;
        // The fraction is cut to a whole track unit: a pad from 500 on a path of 2000 starts at
        // unit 250, which goes into the object's name.
        const int startUnit = static_cast<int>(pad.from / track.path.Length() * RacePath::LAP_UNITS);
        // The pad's object is turned to face left across the track. Its Start and End below still
        // look along the track, because SetPose works in world space and so overrides the parent's
        // turn.
        const auto object =
            AddMarker(*pads, Format("{0}-pad-{1}", trackId, startUnit), start * Pose{.rotation = LookRotation(-RIGHT)});
        const auto baker = object->Add<SpeedBoostPad>();
        // The simulation's number type is fixed-point, so the bonus is converted here.
        baker->effectValue = sim::Fixed::FromFloat(pad.bonus);
        baker->startPoint = AddMarker(*object, "Start", start);
        baker->endPoint = AddMarker(*object, "End", track.path.PoseAt(pad.to) * inLane);
    }
}

}  // namespace tandor
