#include "simulation/rules/flow/position_in_race_system.h"

#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

/// No lap may be longer than this, or the ranking goes wrong at the line.
constexpr int SCORE_PER_LAP = 1000;

Fixed Score(SimFrame& frame, const Bot& bot) {
    return bot.Lap.CurrentValue * SCORE_PER_LAP + bot.GetTransform(frame).Position.CurrentValue;
}

}  // namespace

void PositionInRaceSystem::Update(SimFrame& frame) {
    if (frame.Count<Bot>() < RACER_COUNT) return;
    Bot& first = *frame.All<Bot>();
    Bot& second = *FindOpponent(frame, first.PlayerId);

    // A tie goes to the racer who joined first.
    const bool firstLeads = Score(frame, first) >= Score(frame, second);
    first.PositionInRace = !firstLeads;
    second.PositionInRace = firstLeads;
    if (first.LastPositionInRace != first.PositionInRace) {
        frame.Signal(&ISignalOnUpdateReactionGameplayEffect::OnUpdateReactionGameplayEffect,
                     (firstLeads ? second : first).PlayerId, EEffectTypeBehavior::OnBotOvertake);
    }
    first.LastPositionInRace = first.PositionInRace;
    second.LastPositionInRace = second.PositionInRace;
}

}  // namespace tandor::sim
