/*
 * Tests the running colliders against the box once a frame and raises an event for those that were
 * not inside the frame before.
 */
#include "platform/engine/space/trigger_volume.h"

#include <utility>

#include "platform/engine/objects/transform.h"

namespace tandor {

bool TriggerVolume::Touches(const Collider& collider) const {
    const Vec3 centre = collider.GetTransform().Position();
    // Clamped in the box's own axes, but compared in world space, where the radius is measured.
    const Vec3 nearest = glm::clamp(GetTransform().InverseTransformPoint(centre), -size / 2.f, size / 2.f);
    return glm::distance(GetTransform().TransformPoint(nearest), centre) <= collider.radius + 1e-3f;
}

void TriggerVolume::OnLateUpdate() {
    std::vector<Ref<Collider>> inside;
    for (Collider* collider : Collider::Running()) {
        if (Touches(*collider)) inside.push_back(collider);
    }
    // Stored before any handler runs, so a handler that disables the volume leaves the list empty.
    const auto before = std::exchange(_inside, inside);
    for (const Ref<Collider>& collider : inside) {
        if (collider && std::ranges::count(before, collider) == 0) Entered.Raise(collider);
    }
}

}  // namespace tandor
