#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/objects/listed.h"
#include "platform/engine/render/texture.h"

namespace tandor::gfx {

class CameraPass;

/// A set of object layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~0u;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0;
}

/// Looks along its object's z, and draws what it sees to the screen or into a texture.
class Camera : public Listed<Camera> {
public:
    /// Degrees from the bottom of the picture to the top.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    /// Objects wholly beyond it are left out; nothing is cut at it.
    float farClip = 1000;
    LayerMask layers = ALL_LAYERS;
    /// A texture keeps its transparency.
    Color background = BLACK;

    /// Of the cameras that draw to the screen only the highest is seen, and of equals the newest.
    int priority = 0;
    /// If set, the camera draws into it on every frame, for the UI to show.
    Texture target;

    /// An overlay draws only as one of another camera's `overlays`, on top of that one's picture.
    bool isOverlay = false;
    std::vector<Ref<Camera>> overlays;

    Camera();
    ~Camera() override;

    /// The camera that the screen shows, if any.
    static Ref<Camera> Main();

    /// Draws into `target` now, even if disabled: a still picture then costs nothing more.
    void DrawOnce();

    /// In pixels of the target or the window.
    Vec2 PictureSize() const;
    Mat4 ViewProjection(float aspect) const;
    /// Pixels from the bottom left corner; none for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;

private:
    std::unique_ptr<CameraPass> _texturePass;
};

}  // namespace tandor::gfx
