/*
 * Builds a beam mesh through a list of points once, at creation, and moves another object along
 * the same points. The walk is a chain: each finished tween calls GoToNextPosition, which starts
 * the next one until the points run out.
 */
#include "client/devtools/tools/line_renderer_follow.h"

#include "platform/engine/animation/tweens.h"
#include "platform/engine/render/material/shading.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

void LineRenderer::OnCreate() {
    // A single point has no segment to draw.
    if (positions.size() < 2) return;
    gfx::MeshBuilder beam;
    beam.Beam(positions, width / 2);
    gfx::Material material(gfx::shadings::Halo());
    material.Set("_Color", color);
    GetObject().AddChild("Beam")->Add<gfx::MeshRenderer>(beam.Build(), material);
}

void LineRendererFollow::OnStart() {
    if (!toFollow) return;
    linePositionIndex = 0;
    if (toFollow->PositionCount() > 0) GetTransform().localPosition = toFollow->GetPosition(0);
    // With 4 points and a `moveTime` of 2, each step takes 0.5. The move to point 0, where the
    // object already stands, counts as a step.
    stepTime = toFollow->PositionCount() > 0 ? moveTime / static_cast<float>(toFollow->PositionCount()) : 0;
    GoToNextPosition();
}

void LineRendererFollow::GoToNextPosition() {
    if (!toFollow || linePositionIndex >= toFollow->PositionCount()) return;
    const int index = linePositionIndex;
    if (forward && index > 0) {
        const Vec3 along = toFollow->GetPosition(index) - toFollow->GetPosition(index - 1);
        // Coinciding points give no direction, and normalizing a zero vector would yield NaN, so
        // the last rotation stays.
        if (glm::length(along) > 0.00001f) GetTransform().localRotation = LookRotation(glm::normalize(along));
    }
    tween::Move(*this, toFollow->GetPosition(index), stepTime)
        .SetEase(Ease::Linear)
        .OnComplete({*this, &LineRendererFollow::GoToNextPosition});
    ++linePositionIndex;
}

}  // namespace tandor
