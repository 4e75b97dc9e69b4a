/*
 * Lets a renderer share a material or hold a private clone, and supplies the extent and the bone
 * matrices of skinned meshes.
 */
#include "platform/engine/render/scene/mesh_renderer.h"

#include <limits>
#include <utility>

#include "platform/engine/objects/object.h"

namespace tandor::gfx {

Material MeshRenderer::OwnMaterial() {
    if (!_ownsMaterial) _material = _material.Clone();
    _ownsMaterial = true;
    return _material;
}

void MeshRenderer::SetMaterial(Material material) {
    // Setting the material it already has keeps the ownership, which spares another clone.
    if (material != _material) _ownsMaterial = false;
    _material = std::move(material);
}

Bounds SkinnedMeshRenderer::Extent() const {
    return {Vec3(0), updateWhenOffscreen ? std::numeric_limits<float>::infinity() : reach};
}

void SkinnedMeshRenderer::AddBones(std::vector<Mat4>& matrices) const {
    for (const Ref<Object>& bone : bones) {
        const Object& carrier = bone ? *bone : GetObject();
        // A zero matrix collapses the part to a point, so it vanishes, while the later bones keep
        // their places in the list.
        matrices.push_back(carrier.IsActiveInHierarchy() ? carrier.transform.WorldMatrix() : Mat4(0));
    }
}

}  // namespace tandor::gfx
