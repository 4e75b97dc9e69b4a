/*
 * Converts points and rotations between an object's space and the world's by recursing along the
 * parent links. Each level scales, then rotates, then translates, and the inverse undoes these in
 * reverse order, from the topmost parent down.
 */
#include "platform/engine/objects/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace tandor {

void Transform::SetPosition(Vec3 position) {
    localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

void Transform::SetRotation(Quat rotation) {
    localRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 inParent = localPosition + localRotation * (local * localScale);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::inverse(localRotation) * (inParent - localPosition);
    // An axis of scale 0 has lost its coordinate, so it gives 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation, as TransformPoint does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    return matrix;
}

}  // namespace tandor
