/*
 * Gathers the quads for one picture into groups by texture, with colours packed for blending.
 * `Restart` comes before the quads of each picture, since it empties the groups and stores the eye
 * that `AddFacing` turns them towards.
 */
#include "platform/engine/render/scene/quad_batch.h"

#include "platform/engine/objects/transform.h"

namespace tandor::gfx {

void QuadBatch::Add(const QuadLook& look, const std::array<QuadCorner, 4>& corners) {
    auto group = std::ranges::find(_groups, look.texture, &Group::texture);
    if (group == _groups.end()) group = _groups.insert(group, {look.texture});

    for (const auto& [position, uv, color] : corners) {
        // Half-transparent white packs to 128 in each colour channel; its alpha is 128 when
        // blended and 0 when additive, so both kinds fit in one group.
        const float cover = look.blend == Blend::Additive ? 0 : color.a;
        group->corners.push_back({position, uv, ToRgba((color * color.a).WithAlpha(cover))});
    }
}

void QuadBatch::AddFacing(const QuadLook& look, Vec3 centre, Vec2 size, Color color, float degrees) {
    const Quat facing = degrees == 0 ? _eye.rotation : _eye.rotation * AngleAxis(degrees, FORWARD);
    const Vec3 right = facing * RIGHT * (size.x / 2), up = facing * UP * (size.y / 2);
    Add(look, {{{centre - right + up, {0, 0}, color},
                {centre + right + up, {1, 0}, color},
                {centre + right - up, {1, 1}, color},
                {centre - right - up, {0, 1}, color}}});
}

void QuadBatch::Restart(const Pose& eye) {
    _eye = eye;
    // Groups still in use keep their memory.
    std::erase_if(_groups, [](const Group& group) { return group.corners.empty(); });
    // Clearing comes after the erasing, so a group is dropped only if it got no quads since the
    // last restart.
    for (Group& group : _groups) group.corners.clear();
}

void Billboard::AddQuads(QuadBatch& batch) const {
    const Mat4 world = GetTransform().WorldMatrix();
    // The first two columns' lengths are the object's scale in x and y; its rotation is ignored.
    batch.AddFacing(look, world[3], size * Vec2(glm::length(world[0]), glm::length(world[1])), color);
}

}  // namespace tandor::gfx
