#pragma once

#include <array>
#include <vector>

#include "platform/engine/objects/listed.h"
#include "platform/engine/render/material/shading.h"
#include "platform/engine/space/pose.h"

namespace tandor::gfx {

/// A corner of a quad, in world space.
struct QuadCorner {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

/// How a quad is coloured. Without a texture it is a soft round spot.
struct QuadLook {
    Texture texture;
    Blend blend = Blend::Additive;
};

/// Blended quads that are made afresh for every picture. All that share a texture are drawn in one call, in the
/// order they were added, after the meshes.
class QuadBatch {
public:
    /// A corner as the graphics card takes it: its colour is multiplied by its alpha, and one that only adds light
    /// covers nothing.
    struct PackedCorner {
        Vec3 position;
        Vec2 uv;
        Rgba color;
    };

    /// The quads of one texture.
    struct Group {
        Texture texture;
        std::vector<PackedCorner> corners;
    };

    /// The camera that the quads are for.
    const Pose& Eye() const { return _eye; }

    /// The corners go round the quad, either way.
    void Add(const QuadLook& look, const std::array<QuadCorner, 4>& corners);
    /// A quad that faces the camera, turned anticlockwise by `degrees`.
    void AddFacing(const QuadLook& look, Vec3 centre, Vec2 size, Color color, float degrees = 0);

    void Restart(const Pose& eye);
    const std::vector<Group>& Groups() const { return _groups; }

private:
    Pose _eye;
    std::vector<Group> _groups;
};

/// A component that adds quads to the picture of each camera that sees its layer.
class QuadSource : public Listed<QuadSource> {
public:
    virtual void AddQuads(QuadBatch& batch) const = 0;
};

/// A picture at its object's place that always faces the camera.
class Billboard : public QuadSource {
public:
    QuadLook look{.blend = Blend::Alpha};
    Vec2 size{1, 1};
    Color color = WHITE;

    void AddQuads(QuadBatch& batch) const override;
};

}  // namespace tandor::gfx
