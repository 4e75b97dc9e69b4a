#pragma once

#include <algorithm>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Neighbouring lanes, from the leftmost.
struct LaneSpan {
    int first = 0;
    int count = 1;
};

/// A fair coin.
inline bool DrawBelowHalf(SimFrame& frame) {
    return frame.Rng().Next() < 0.5_fx;
}

/// The share of the lap, for the views. Every peer rounds single precision alike.
inline Fixed NormalizePosition(const SimFrame& frame, Fixed position) {
    return Fixed::FromFloat(position.AsFloat() / static_cast<float>(frame.Constants().ARENA_SIZE));
}

/// Lays a trap or an obstacle across the track. A place beyond either end of the lap comes round at the other.
template <class LaneObject>
void PlaceOnTrack(SimFrame& frame, LaneObject& object, const CardInfo& cardInfo, Fixed position, LaneSpan lanes) {
    const std::int64_t lap = std::max<std::int64_t>(Fixed(frame.Constants().ARENA_SIZE).Raw(), 1);
    object.CardInfo = cardInfo;
    object.Position = Fixed::FromRaw((position.Raw() % lap + lap) % lap);
    object.NormalizedPosition = NormalizePosition(frame, object.Position);
    const auto covered = frame.Allocate(object.Lanes, static_cast<std::uint32_t>(lanes.count));
    for (int i = 0; i < lanes.count; ++i) covered.Add(static_cast<std::uint8_t>(lanes.first + i));
}

template <class LaneObject>
void RemoveFromTrack(SimFrame& frame, EntityHandle entity, LaneObject& object) {
    frame.Free(object.Lanes);
    frame.Destroy(entity);
}

}  // namespace tandor::sim
