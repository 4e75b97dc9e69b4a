#pragma once

#include <array>

#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/engine/space/pose.h"

namespace tandor::gfx {

namespace gl {
class Shader;
}

/// What one camera sees on one frame.
class View {
public:
    View(const Camera& camera, Vec2 pixels);

    const Pose& Eye() const { return _eye; }

    bool Sees(const Component& component) const;
    /// The bounds are in world space.
    bool Sees(Bounds bounds) const;

    /// Gives the shader in use the uniforms of `GLSL`.
    void Apply(gl::Shader& shader) const;

    /// Declares the view's uniforms to a shader.
    static const char* const GLSL;

private:
    Pose _eye;
    Vec2 _pixels;
    Mat4 _viewProjection;
    LayerMask _layers;
    float _farClip;
    /// The four sides of the view, facing inwards.
    std::array<Vec4, 4> _planes;
    Color _fogColor = CLEAR;
    Vec2 _fogRange{0, 1};
};

}  // namespace tandor::gfx
