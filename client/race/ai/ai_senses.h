#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor {

/// What an AI driver sees from its place. Ranges are track units within the lap, so it is blind across the finish line.
class AISenses {
public:
    AISenses(const sim::SimFrame& frame, const sim::Bot& ai, const sim::Bot& opponent);

    int Lane() const { return _lane; }
    int MaxLane() const { return _maxLane; }
    int OpponentLane() const { return _opponentLane; }

    bool IsPlayerInFrontAI() const { return _opponentLead > 0; }
    bool IsPlayerBehindAI() const { return _opponentLead < 0; }

    /// In the same lane only.
    bool IsPlayerInFrontAI(sim::Fixed range) const;
    /// In any lane.
    bool IsPlayerBehindAI(sim::Fixed range) const;

    // Each is null when there is none ahead within the range.

    /// Of a row of pips, the one in the closest lane.
    const sim::PulsePipData* GetNearestPulsePip(sim::Fixed range) const;
    const sim::Obstacle* GetNearestObstacle(sim::Fixed range) const;
    /// The first that fits, which may be one that the racer is level with.
    const sim::ActiveSpeedModifier* GetNearestSpeedPad(sim::Fixed range) const;

private:
    bool IsAhead(sim::Fixed position, sim::Fixed range) const;

    const sim::SimFrame& _frame;
    sim::Fixed _position;
    sim::Fixed _opponentLead;
    int _lane = 0;
    int _maxLane = 0;
    int _opponentLane = 0;
};

}  // namespace tandor
