/*
 * Tests a racer's live transform against one boost pad's lane and stretch; `isEnabled` plays no
 * part, so a disabled pad still reports racers inside.
 */
#include "simulation/model/records/track_objects.h"

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

bool ActiveSpeedModifier::IsInside(const SimFrame& frame, const Bot& bot) const {
    const QTransform& transform = frame.Get<QTransform>(bot.EntityRef);
    const Fixed position = transform.Position.CurrentValue;
    return transform.Lane.CurrentValue == lane && startPoint <= position && position < endPoint;
}

}  // namespace tandor::sim
