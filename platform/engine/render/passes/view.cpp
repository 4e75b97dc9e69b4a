/*
 * Captures a camera's pose, projection, layers and fog once, so that the passes of a frame agree
 * on them. The passes ask it what is visible, and hand it their shaders to fill in the uniforms.
 * The names in GLSL and in Apply have to match.
 */
#include "platform/engine/render/passes/view.h"

#include "platform/base/time.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/render/gl/shader.h"
#include "platform/engine/render/scene/fog.h"

namespace tandor::gfx {
namespace {

/// Shaders see the time start again after this, while a float still holds it to the millisecond.
constexpr double TIME_WRAP_SECONDS = 3600;

}  // namespace

// The second part of uFogRange is a length, not an end. With (10, 40), a point 30 away is halfway
// in and gets 1 - 0.5 * 0.5, or 75% of the fog's alpha.
const char* const View::GLSL = R"(
    uniform mat4 uViewProjection;
    uniform mat3 uCameraAxes;
    uniform vec3 uEye;
    uniform vec2 uPixels;
    uniform vec4 uFogColor;
    uniform vec2 uFogRange;
    uniform float uTime;

    float FogAt(vec3 position) {
        float clear = 1.0 - clamp((distance(position, uEye) - uFogRange.x) / uFogRange.y, 0.0, 1.0);
        return uFogColor.a * (1.0 - clear * clear);
    }
)";

View::View(const Camera& camera, Vec2 pixels)
    : _eye{camera.GetTransform().Position(), camera.GetTransform().Rotation()},
      _pixels(pixels),
      _viewProjection(camera.ViewProjection(pixels.x / pixels.y)),
      _layers(camera.layers),
      _farClip(camera.farClip) {
    const Mat4 rows = glm::transpose(_viewProjection);
    // A point is inside when x and y lie between -w and w in clip space, so each side is the last
    // row plus or minus the row for x or y.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    // With normals of length 1, a dot product is a distance in world units and can be compared
    // with a radius.
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));

    for (const Fog* fog : Fog::Running()) {
        const Material material = fog->Current();
        // If several fogs qualify, the last one wins.
        if (!material || !Sees(*fog)) continue;
        const float start = material.GetFloat("_FogStart");
        _fogColor = material.GetColor("_Color");
        // FogAt divides by the length, so it is kept above zero even if the end is not beyond the
        // start.
        _fogRange = {start, std::max(material.GetFloat("_FogEnd") - start, 1e-3f)};
    }
}

bool View::Sees(const Component& component) const {
    return _layers & LayerBit(component.GetObject().layer);
}

// Tests a sphere, which counts as seen if any of it may reach inside: with a far clip of 100, a
// centre 105 away and a radius of 10 pass.
bool View::Sees(Bounds bounds) const {
    return glm::distance(bounds.centre, _eye.position) - bounds.radius <= _farClip &&
           std::ranges::all_of(_planes,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(bounds.centre, 1)) >= -bounds.radius; });
}

void View::Apply(gl::Shader& shader) const {
    // The axes become the matrix's columns, so a vector multiplied from the left yields its parts
    // along right, up and forward.
    const std::array axes{_eye.rotation * RIGHT, _eye.rotation * UP, _eye.rotation * FORWARD};
    glUniformMatrix4fv(shader.Location("uViewProjection"), 1, GL_FALSE, &_viewProjection[0].x);
    glUniformMatrix3fv(shader.Location("uCameraAxes"), 1, GL_FALSE, &axes[0].x);
    shader.Set("uEye", _eye.position);
    shader.Set("uPixels", _pixels);
    shader.Set("uFogColor", _fogColor);
    shader.Set("uFogRange", _fogRange);
    // Wrapped before the cast, while the fraction is still exact enough: 7205.25 becomes 5.25.
    shader.Set("uTime", static_cast<float>(std::fmod(Time::Now(), TIME_WRAP_SECONDS)));
}

}  // namespace tandor::gfx
