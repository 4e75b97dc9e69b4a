/*
 * Chooses the camera that the screen shows, draws a camera into its texture on request and maps
 * world points to pixels. `ViewProjection` joins view and projection in one matrix, made straight
 * from the object's axes, and `WorldToScreen` sends its point through it.
 */
#include "platform/engine/render/scene/camera.h"

#include "platform/engine/objects/transform.h"
#include "platform/engine/render/passes/camera_pass.h"
#include "platform/engine/window/window.h"

namespace tandor::gfx {

// Defined here because `_texturePass` needs the complete `CameraPass`, which the header only
// declares.
Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // `>=` hands a tie to the camera that comes later in the list.
        if (!camera->target && !camera->isOverlay && (!main || camera->priority >= main->priority)) main = camera;
    }
    return main;
}

void Camera::DrawOnce() {
    if (!Window::IsOpen() || target.Width() == 0 || target.Height() == 0) return;
    if (!_texturePass) _texturePass = std::make_unique<CameraPass>();
    _texturePass->DrawToTexture(*this);
}

Vec2 Camera::PictureSize() const {
    return target ? Vec2(target.Width(), target.Height()) : Window::Size();
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Transform& eye = GetTransform();
    // The clamp keeps the tangent away from 0 and from infinity.
    const float zoom = 1 / std::tan(Radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2);
    const Vec3 right = eye.Right() * zoom / aspect, up = eye.Up() * zoom, forward = eye.Forward();

    // The far plane is at infinity, which costs next to no depth precision.
    auto turn = [&](Vec3 v) {
        return Vec4(glm::dot(right, v), glm::dot(up, v), glm::dot(forward, v), glm::dot(forward, v));
    };
    // For a point at distance d this gives z = d - 2 * nearClip and w = d, so z / w is -1 at the
    // near plane and approaches 1 far away.
    return {turn(RIGHT), turn(UP), turn(FORWARD), -turn(eye.Position()) - Vec4(0, 0, 2 * nearClip, 0)};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = PictureSize();
    const Vec4 clip = ViewProjection(size.x / size.y) * Vec4(point, 1);
    // `w` is the distance along the view; dividing by a negative one would mirror a point behind
    // the camera into the picture.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.f) / 2.f * size;
}

}  // namespace tandor::gfx
