#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/objects/listed.h"

namespace tandor {

/// A ball around its object, which trigger volumes notice.
class Collider : public Listed<Collider> {
public:
    float radius = 0.5f;
};

/// A box around its object that tells when a collider comes in. It looks once a frame, so it should be deeper than
/// anything moves in one.
class TriggerVolume : public Component {
public:
    Vec3 size{1, 1, 1};
    Event<Ref<Collider>> Entered;

    bool Touches(const Collider& collider) const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { _inside.clear(); }

private:
    std::vector<Ref<Collider>> _inside;
};

}  // namespace tandor
