#pragma once

#include <vector>

#include "platform/engine/objects/listed.h"
#include "platform/engine/render/material/material.h"
#include "platform/engine/render/mesh/mesh.h"

namespace tandor::gfx {

/// Draws a mesh where its object is. Renderers that share both mesh and material are drawn in one call.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    Mesh mesh;

    MeshRenderer() = default;
    MeshRenderer(Mesh shape, Material material) : mesh(std::move(shape)), _material(std::move(material)) {}

    /// Changing this changes everything that shares it.
    const Material& SharedMaterial() const { return _material; }
    /// A material of this renderer alone, copied from the shared one when first asked for.
    Material OwnMaterial();
    void SetMaterial(Material material);

    /// In the object's own space.
    virtual Bounds Extent() const { return mesh.Extent(); }
    /// Adds the world matrix of each bone; adds nothing if the mesh simply moves with its object.
    virtual void AddBones(std::vector<Mat4>& /*matrices*/) const {}

private:
    Material _material;
    bool _ownsMaterial = false;
};

/// Draws, in one call, a mesh whose rigid parts each ride on a bone.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The part on an inactive bone is hidden, and one whose bone is missing rides on the renderer's object.
    std::vector<Ref<Object>> bones;
    Ref<Object> rootBone;
    /// How far from the renderer's object the parts can get. Beyond the picture by more than this, it is not drawn.
    float reach = 0;
    bool updateWhenOffscreen = false;

    using MeshRenderer::MeshRenderer;

    Bounds Extent() const override;
    void AddBones(std::vector<Mat4>& matrices) const override;
};

}  // namespace tandor::gfx
