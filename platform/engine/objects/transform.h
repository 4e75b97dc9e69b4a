#pragma once

#include "platform/engine/math.h"

namespace tandor {

/// Where an object is. The fields are relative to its parent; the functions work in world space.
class Transform {
public:
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};

    Transform() = default;
    Transform(const Transform&) = delete;

    Vec3 Position() const { return _parent ? _parent->TransformPoint(localPosition) : localPosition; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * localRotation : localRotation; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    /// From this object's space to the world's, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const { return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

private:
    friend class Object;

    const Transform* _parent = nullptr;
};

}  // namespace tandor
