#pragma once

#include "platform/sim/values/fixed.h"
#include "simulation/model/records/card_info.h"

namespace tandor::sim {

struct Bot;

/// A boost pad.
struct ActiveSpeedModifier {
    static constexpr ComponentId COMPONENT{.index = 0};

    std::uint8_t lane = 0;
    QBoolean isEnabled;

    /// Track units per tick.
    Fixed effectValue;
    Fixed endPoint;
    Fixed startPoint;

    /// The start belongs to the pad and the end does not.
    bool IsInside(const SimFrame& frame, const Bot& bot) const;

    SIM_RECORD(32, 317, lane, isEnabled, effectValue, endPoint, startPoint)
};

/// A trap across one or more lanes.
struct Trap {
    static constexpr ComponentId COMPONENT{.index = 25};

    std::uint8_t MainLane = 0;
    std::int32_t EndFrame = 0;
    PlayerID OwnerPlayerId;
    FrameList<std::uint8_t> Lanes;

    /// `Position` as a fraction of the lap.
    Fixed NormalizedPosition;
    Fixed Position;
    sim::CardInfo CardInfo;

    SIM_RECORD(56, 467, MainLane, EndFrame, OwnerPlayerId, Lanes, NormalizedPosition, Position, CardInfo)
};

/// An obstacle that the race itself places.
struct Obstacle {
    static constexpr ComponentId COMPONENT{.index = 14};

    FrameList<std::uint8_t> Lanes;

    /// `Position` as a fraction of the lap.
    Fixed NormalizedPosition;
    Fixed Position;
    sim::CardInfo CardInfo;

    SIM_RECORD(48, 409, Lanes, NormalizedPosition, Position, CardInfo)
};

/// A piece of armour that a Tek racer dropped.
struct TekScrapMetal {
    static constexpr ComponentId COMPONENT{.index = 24};

    std::uint8_t Lane = 0;
    Fixed ArmorValue;

    /// `Position` as a fraction of the lap.
    Fixed NormalizedPosition;
    Fixed Position;
    sim::CardInfo CardInfo;

    /// Leaves `ArmorValue` as the prototype made it.
    void Initialize(const sim::CardInfo& cardInfo, Fixed position, Fixed normalizedPosition, std::uint8_t lane) {
        *this = {lane, ArmorValue, normalizedPosition, position, cardInfo};
    }

    SIM_RECORD(56, 463, Lane, ArmorValue, NormalizedPosition, Position, CardInfo)
};

/// Where an energy pip lies, and whether it is there to be picked up.
struct PulsePipData {
    static constexpr ComponentId COMPONENT{.index = 18};

    std::uint8_t lane = 0;
    std::uint8_t lap = 0;
    QBoolean isActive;

    /// The entity with the `PulsePipe`.
    EntityHandle PipEntityRef;
    Fixed normalizedPosition;
    Fixed position;

    SIM_RECORD(32, 433, lane, lap, isActive, PipEntityRef, normalizedPosition, position)
};

/// Marks the entity that the client shows for a pip.
struct PulsePipe {
    static constexpr ComponentId COMPONENT{.index = 19};

    EntityHandle EntityRef;

    SIM_RECORD(8, 439, EntityRef)
};

}  // namespace tandor::sim
