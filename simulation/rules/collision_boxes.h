#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Half sizes of the race's boxes: x along the lap, y across the lanes.
struct CollisionExtents {
    /// So thin that it touches nothing on another lane.
    static constexpr Fixed ONE_LANE = 0.01_fx;
    static constexpr FixedVector2 BotExtent{0.35_fx, 0.25_fx};
    static constexpr FixedVector2 ObstacleExtent{0.1_fx, ONE_LANE};
    static constexpr FixedVector2 TrapExtent{0.5_fx, ONE_LANE};
    static constexpr FixedVector2 PulsePipExtend{1, 0.25_fx};

    /// The racer as other racers, contact cards and scrap meet it.
    static constexpr FixedVector2 BotCoreExtent{0.25_fx, ONE_LANE};
};

/// An upright box on the track.
struct Box {
    FixedVector2 center;
    FixedVector2 extents;

    /// Touching counts.
    bool Overlaps(const Box& other) const { return BoxIntersectsBox(center, extents, other.center, other.extents); }
};

inline Box BoxAt(const QTransform& transform, FixedVector2 extents) {
    return {{transform.Position.CurrentValue, transform.Lane.CurrentValue}, extents};
}

inline Box BoxOf(const SimFrame& frame, const Bot& bot, FixedVector2 extents = CollisionExtents::BotExtent) {
    return BoxAt(frame.Get<QTransform>(bot.EntityRef), extents);
}

/// Where the racer will be after one more step at its present speed.
inline Box NextBoxOf(const SimFrame& frame, const Bot& bot, FixedVector2 extents) {
    Box box = BoxOf(frame, bot, extents);
    box.center.X += bot.Velocity.GetTotalSpeed();
    return box;
}

inline bool IsBehindOnLap(const SimFrame& frame, const Bot& bot, const Bot& other) {
    return BoxOf(frame, bot).center.X < BoxOf(frame, other).center.X;
}

/// Whether a box touches a trap or an obstacle on any of its lanes.
template <class LaneObject>
bool TouchesAnyLane(const SimFrame& frame, const Box& box, const LaneObject& object, FixedVector2 extents) {
    return frame.Resolve(object.Lanes).FindIf([&](std::uint8_t lane) {
        return box.Overlaps({{object.Position, lane}, extents});
    });
}

}  // namespace tandor::sim
