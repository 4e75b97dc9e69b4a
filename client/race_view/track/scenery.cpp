/*
 * Builds the surroundings of the road from a parsed track. Props become child objects with a
 * renderer for each piece of their model, while towers are merged into eight meshes that share one
 * unlit material. The tower path runs from AddTowers, which picks a slice, through District, which
 * splits a tower into blocks and panels, to the mesh builder. The look of a tower comes from its
 * slice's random generator, so it depends on the order in which towers are added.
 */
#include "client/race_view/track/scenery.h"

#include <algorithm>
#include <map>
#include <random>

#include "client/kit/theme.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/model/model.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
namespace {

using namespace gfx;
using Tower = TrackDescription::Tower;

constexpr std::array LIGHTS{theme::Cyan, theme::Pink, theme::Amber, theme::Violet};

void AddProps(Object& parent, const std::vector<TrackDescription::Prop>& props, Color rim) {
    // Copies of a model are drawn together only if they share their materials.
    std::map<std::pair<const Shading*, std::array<float, 3>>, Material> materials;
    // The key leaves out the rim, which is the same for the whole call, and the accent's alpha, so
    // accents that differ only in alpha share the first one's material.
    const auto materialFor = [&](const Shading& shading, Color accent) {
        const Properties colors{{"_Accent", accent}, {"_BackLightColor", rim}};
        return materials.try_emplace({&shading, {accent.r, accent.g, accent.b}}, shading, colors).first->second;
    };

    for (const TrackDescription::Prop& prop : props) {
        const auto object = parent.AddChild(prop.model);
        object->transform.localPosition = prop.pose.position;
        object->transform.localRotation = prop.pose.rotation;
        object->transform.localScale = Vec3(prop.scale);
        for (const auto& piece : LoadModel(prop.model).pieces) {
            object->Add<MeshRenderer>(piece.mesh, materialFor(piece.material.GetShading(), prop.accent));
        }
    }
}

/// Gathers towers into one unlit mesh: dark walls, a few lit windows, and here and there a band of neon.
class District {
public:
    void Add(const Tower& tower) {
        const std::optional<Color> neon = OneIn(3) ? std::optional(AnyLight()) : std::nullopt;
        // Half the towers get a setback. One of 20 by 100 by 20 becomes a block 78 high with a
        // second of 22 on top, 12.4 wide; otherwise the shoulder equals the height and the second
        // block is skipped.
        const float shoulder = OneIn(2) ? tower.size.y * 0.78f : tower.size.y;
        AddBlock(tower, 0, {tower.size.x, shoulder, tower.size.z}, neon);
        if (shoulder < tower.size.y) {
            AddBlock(tower, shoulder, {tower.size.x * 0.62f, tower.size.y - shoulder, tower.size.z * 0.62f}, neon);
        }
    }

    Mesh Build() { return _mesh.Build(); }

private:
    bool OneIn(unsigned count) { return _generator() / 7 % count == 0; }
    Color AnyLight() { return LIGHTS[_generator() / 7 % LIGHTS.size()]; }

    void AddBlock(const Tower& tower, float foot, Vec3 size, std::optional<Color> neon) {
        const Pose middle = tower.pose * Pose{UP * (foot + size.y / 2)};
        for (int side = 0; side < 4; ++side) {
            const bool isFlank = side % 2 == 1;
            const Vec2 wall{isFlank ? size.z : size.x, size.y};
            // Flanks span the depth and are pushed out by half the width, the other two sides the
            // reverse. On a block 20 wide and 30 deep, the front lies 15 from the middle and a
            // flank 10.
            const Pose face = middle * Pose{.rotation = AngleAxis(90.f * side, UP)} *
                              Pose{-FORWARD * (isFlank ? size.x : size.z) / 2.f};
            const Color color = tower.wall * (isFlank ? 0.72f : 1);
            AddPanel(face, wall, {color * (foot > 0 ? 1 : 1.5f), color});

            // Lights stand proud of the wall by enough for the depth buffer to tell, however far away.
            const Pose lights = face * Pose{-FORWARD * tower.storey * 0.1f};
            AddWindows(lights, wall, tower.storey);
            // Centred on the top edge, so half of the band rises above the roof line.
            if (neon) AddPanel(lights * Pose{UP * (size.y / 2)}, {wall.x, tower.storey * 0.16f}, {*neon});
        }
        AddPanel(middle * Pose{UP * (size.y / 2), AngleAxis(90, RIGHT)}, {size.x, size.z}, {tower.wall * 1.2f});
    }

    void AddWindows(const Pose& face, Vec2 wall, float storey) {
        // Taking off half a cell before truncating leaves a margin: a wall of 20 with storeys of 6
        // gives 2.83, so 2 cells. A wall under 1.5 storeys gives 0, and the loop, which divides by
        // the column count, does not run.
        const glm::ivec2 cells(wall / storey - 0.5f);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            if (!OneIn(6)) continue;
            const Vec2 place = (Vec2(cell % cells.x, cell / cells.x) - Vec2(cells - 1) / 2.f) * storey;
            AddPanel(face * Pose{{place, 0}}, Vec2(0.62f, 0.24f) * storey, {AnyLight() * (OneIn(2) ? 1 : 0.55f)});
        }
    }

    void AddPanel(const Pose& pose, Vec2 size, const Paint& paint) {
        _mesh.pose = pose;
        _mesh.paint = paint;
        _mesh.Quad(size);
    }

    MeshBuilder _mesh;
    // Starts from the standard default seed, so the same towers in the same order look the same in
    // the next run.
    std::minstd_rand _generator;
};

// The city is cut into slices around its middle, so that those behind the camera cost nothing.
void AddTowers(Object& parent, const std::vector<Tower>& towers) {
    constexpr int DISTRICTS = 8;
    if (towers.empty()) return;

    Vec3 middle(0);
    for (const Tower& tower : towers) middle += tower.pose.position / static_cast<float>(towers.size());

    std::array<District, DISTRICTS> districts;
    for (const Tower& tower : towers) {
        const Vec3 away = tower.pose.position - middle;
        // Maps the angle from -PI..PI to 0..1. A tower due +x gives 0.75 and slice 6; exactly 1
        // would give slice 8, which the remainder wraps to 0.
        const float turn = std::atan2(away.x, away.z) / (2 * PI) + 0.5f;
        districts[static_cast<int>(turn * DISTRICTS) % DISTRICTS].Add(tower);
    }

    const Material unlit(shadings::Unlit());
    for (District& district : districts) parent.Add<MeshRenderer>(district.Build(), unlit);
}

}  // namespace

void AddScenery(Object& parent, const TrackDescription& track) {
    const auto scenery = parent.AddChild("Scenery");
    AddSky(*scenery, track.sky);
    AddGroundGrid(*scenery, track.ground);
    AddProps(*scenery, track.props, track.rim);
    AddTowers(*scenery->AddChild("Towers"), track.towers);
}

}  // namespace tandor
