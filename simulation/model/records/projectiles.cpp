/*
 * Fetches the transform of the projectile's own entity, by reference for a caller that moves it or
 * as a detached copy.
 */
#include "simulation/model/records/projectiles.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

QTransform& Projectile::GetTransform(SimFrame& frame) const {
    return frame.Get<QTransform>(EntityRef);
}

QTransform Projectile::GetSafeTransform(const SimFrame& frame) const {
    return frame.Get<QTransform>(EntityRef);
}

}  // namespace tandor::sim
