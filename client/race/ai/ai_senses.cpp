/*
 * Measures the race from the AI racer's place and answers what lies ahead or behind within a
 * range. The constructor takes both racers' positions and lanes once, so an instance describes a
 * single frame and must not outlive it, because the searches read pips, obstacles and pads from
 * that same frame.
 */
#include "client/race/ai/ai_senses.h"

#include <cmath>

namespace tandor {

AISenses::AISenses(const sim::SimFrame& frame, const sim::Bot& ai, const sim::Bot& opponent) : _frame(frame) {
    const sim::QTransform own = ai.GetSafeTransform(frame);
    const sim::QTransform other = opponent.GetSafeTransform(frame);
    _position = own.Position.CurrentValue;
    // Positive when the opponent is ahead: at 10 against 11.5 the lead is 1.5, which is in front
    // and within a range of 2.
    _opponentLead = other.Position.CurrentValue - _position;
    _lane = own.Lane.CurrentValue.AsInt();
    _maxLane = own.Lane.MaxValue.AsInt();
    _opponentLane = other.Lane.CurrentValue.AsInt();
}

bool AISenses::IsPlayerInFrontAI(sim::Fixed range) const {
    return _opponentLane == _lane && IsPlayerInFrontAI() && _opponentLead <= range;
}

bool AISenses::IsPlayerBehindAI(sim::Fixed range) const {
    return IsPlayerBehindAI() && -_opponentLead <= range;
}

// Something exactly level with the racer is not ahead, while something exactly at the range still
// counts.
bool AISenses::IsAhead(sim::Fixed position, sim::Fixed range) const {
    return position > _position && position - _position <= range;
}

const sim::PulsePipData* AISenses::GetNearestPulsePip(sim::Fixed range) const {
    const auto row = [](const sim::PulsePipData& pip) { return std::nearbyint(pip.position.AsFloat()); };
    const auto detour = [this](const sim::PulsePipData& pip) { return std::abs(pip.lane - _lane); };

    const sim::PulsePipData* nearest = nullptr;
    for (const sim::PulsePipData& pip : _frame.All<sim::PulsePipData>()) {
        if (!IsAhead(pip.position, range)) continue;
        if (nearest && pip.position > nearest->position) continue;
        // Among pips at the same position the smaller lane change wins: from lane 1, a pip in lane
        // 1 (detour 0) beats one in lane 3 (detour 2).
        if (nearest && row(pip) == row(*nearest) && detour(pip) > detour(*nearest)) continue;
        nearest = &pip;
    }
    return nearest;
}

const sim::Obstacle* AISenses::GetNearestObstacle(sim::Fixed range) const {
    const sim::Obstacle* nearest = nullptr;
    for (const sim::Obstacle& obstacle : _frame.All<sim::Obstacle>()) {
        if (IsAhead(obstacle.Position, range) && (!nearest || obstacle.Position <= nearest->Position))
            nearest = &obstacle;
    }
    return nearest;
}

const sim::ActiveSpeedModifier* AISenses::GetNearestSpeedPad(sim::Fixed range) const {
    for (const sim::ActiveSpeedModifier& pad : _frame.All<sim::ActiveSpeedModifier>()) {
        if (IsAhead(pad.startPoint, range) || (pad.startPoint <= _position && pad.endPoint > _position)) return &pad;
    }
    return nullptr;
}

}  // namespace tandor
