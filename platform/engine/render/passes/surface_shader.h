#pragma once

#include <span>

#include "platform/engine/render/gl/shader.h"
#include "platform/engine/render/material/material.h"
#include "platform/engine/render/passes/view.h"

namespace tandor::gfx {

/// The program that a shading becomes.
class SurfaceShader {
public:
    explicit SurfaceShader(const Shading& shading);

    /// The one program of a shading in this run.
    static SurfaceShader& Of(const Shading& shading);

    /// Selects the program, and with it the shading's blending, faces and use of depth.
    void Use(const View& view);
    void SetMaterial(const Material& material);
    /// One matrix for each bone or for each instance, `Mesh::MAX_BONES` at most.
    void SetMatrices(std::span<const Mat4> matrices);

private:
    const Shading& _shading;
    Properties _properties;
    gl::Shader _shader;
};

}  // namespace tandor::gfx
