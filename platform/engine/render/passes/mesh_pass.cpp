/*
 * Collects the drawable meshes of a view when constructed, sorts them, and later draws runs of
 * equal mesh and material as instances. The matrices of all items share one vector, and an item
 * keeps an index into it, so neither growth nor sorting disturbs them. Outlines enter the same
 * list as extra items with a hull mesh and a material of their own.
 */
#include "platform/engine/render/passes/mesh_pass.h"

#include <tuple>

#include "platform/engine/objects/object.h"
#include "platform/engine/render/passes/surface_shader.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/engine/render/scene/outline.h"

namespace tandor::gfx {
namespace {

// The swollen back faces are set back from the camera, so that only the silhouette shows and not every part's edge.
const Shading& OutlineShading() {
    // Static, because SurfaceShader::Of knows a shading by its address. The hull moves away from
    // the eye by 3% of its distance, and a width of 1 pushes it outwards by a thousandth of the
    // picture's height, about one pixel at 1080 rows. The lower limit on the length avoids a
    // division by zero where a normal points straight along the view.
    static const Shading SHADING{.properties = {{"_Width", 0.f}},
                                 .vertex = R"(
            color = _Color;
            position -= toEye * 0.03 * distance(position, uEye);
            vec2 outwards = (normal * uCameraAxes).xy;
            nudge = outwards / max(length(outwards), 1e-3) * vec2(uPixels.y / uPixels.x, 1.0) * _Width * 0.002;)",
                                 .faces = Faces::Back};
    return SHADING;
}

Bounds ToWorld(Bounds bounds, const Mat4& world) {
    // The largest stretch of the three axes keeps the sphere big enough: a scale of (1, 2, 1)
    // turns a radius of 3 into 6.
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    return {world * Vec4(bounds.centre, 1), bounds.radius * scale};
}

// Both callers of Add test this first, since Add reads the material's shading.
bool IsDrawable(const MeshRenderer& renderer) {
    return renderer.IsActiveAndEnabled() && renderer.SharedMaterial() && !renderer.mesh.Indices().empty();
}

}  // namespace

MeshPass::MeshPass(const View& view, LayerMask layers) : _view(view), _layers(layers) {
    if (layers == 0) return;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (IsDrawable(*renderer)) Add(*renderer, renderer->mesh, renderer->SharedMaterial());
    }
    AddOutlines();
    Sort();
}

void MeshPass::Add(const MeshRenderer& renderer, const Mesh& mesh, const Material& material) {
    if (!_view.Sees(renderer) || !(_layers & LayerBit(renderer.GetObject().layer))) return;

    const Mat4 world = renderer.GetTransform().WorldMatrix();
    const Bounds bounds = ToWorld(renderer.Extent(), world);
    const float distance = glm::distance(bounds.centre, _view.Eye().position);
    // A distance that is not a number would break the ordering that Sort needs. Only world space
    // is tested against the bounds, as the other spaces place their vertices elsewhere.
    if (std::isnan(distance) || (material.GetShading().space == Space::World && !_view.Sees(bounds))) return;

    // AddBones may append nothing, and then the world matrix becomes the item's only one. After
    // two plain meshes, a mesh with 20 bones gets first 2 and count 20.
    const std::size_t first = _matrices.size();
    renderer.AddBones(_matrices);
    const bool skinned = _matrices.size() > first;
    if (!skinned) _matrices.push_back(world);
    _items.push_back({mesh, material, distance, first, _matrices.size() - first, skinned});
}

void MeshPass::AddOutlines() {
    for (const Outline* outline : Outline::Running()) {
        const Material material(OutlineShading(), {{"_Color", outline->color}, {"_Width", outline->width}});
        for (const auto& renderer : outline->GetObject().GetAllInChildren<MeshRenderer>()) {
            if (IsDrawable(*renderer) && renderer->SharedMaterial().GetShading().blend == Blend::Opaque) {
                Add(*renderer, renderer->mesh.Hull(), material);
            }
        }
    }
}

// Only surfaces that cover what is behind them need to go from far to near. The rest are grouped, to be drawn together.
void MeshPass::Sort() {
    // Opaque items come first, then the shading's order counts before any distance. Among alpha
    // items, distances 10 and 5 become -10 and -5, so the farther one is drawn first. The
    // addresses and the material bring equal items together for Draw, and the last key puts near
    // ones first within such a group.
    std::ranges::sort(_items, {}, [](const Item& item) {
        const Shading& shading = item.material.GetShading();
        const float nearness = shading.blend == Blend::Alpha ? -item.distance : 0;
        return std::tuple(shading.blend != Blend::Opaque, shading.order, shading.blend, nearness, &shading,
                          item.material, &item.mesh.Vertices(), item.distance);
    });
}

void MeshPass::Draw() const {
    SurfaceShader* inUse = nullptr;
    std::vector<Mat4> matrices;
    for (auto item = _items.begin(); item != _items.end();) {
        const Item& first = *item;
        // Bones fill the matrix table of a skinned mesh, so it is drawn alone. A run of plain
        // meshes longer than the table is split into several draws.
        auto joins = [&](const Item& next) {
            return !first.skinned && !next.skinned && next.mesh == first.mesh && next.material == first.material &&
                   matrices.size() < Mesh::MAX_BONES;
        };
        matrices.clear();
        // The first item is taken without a test, so every round moves on by at least one.
        do {
            std::copy_n(&_matrices[item->firstMatrix], item->matrixCount, std::back_inserter(matrices));
        } while (++item != _items.end() && joins(*item));

        SurfaceShader& shader = SurfaceShader::Of(first.material.GetShading());
        // Starting from null makes the first item set the state again, which DrawQuads may have
        // changed since the last pass.
        if (std::exchange(inUse, &shader) != &shader) shader.Use(_view);
        shader.SetMaterial(first.material);
        shader.SetMatrices(matrices);
        first.mesh.Draw(first.skinned ? 1 : static_cast<int>(matrices.size()));
    }
}

}  // namespace tandor::gfx
