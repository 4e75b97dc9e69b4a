#pragma once

#include <optional>

#include "client/race_view/hud/log/action_logs_movement_system.h"
#include "client/race_view/hud/log/log_text_formatter.h"
#include "simulation/model/events.h"

namespace tandor {

/// Narrates the race in short lines: hits, deflections, reactions, knock-outs and final laps.
class ActionLogsUIManager : public Component {
public:
    Ref<ActionLogsMovementSystem> movementSystem;
    ActionLogsConfig actionLogsConfig;

    void InitializeSystem();
    void ForceRemoveAllLogs() { movementSystem->RemoveAllLogs(); }
    /// The lines spoke of the race as the racer watched until now saw it.
    void SpectatorCameraChangedTarget(sim::PlayerSlot) { ForceRemoveAllLogs(); }

private:
    template <class LogEvent>
    void OnLogAction(const LogEvent& event);
    void OnReactionStart(const sim::EventReactionStart& event);
    void OnBotDead(const sim::EventBotDead& event);
    void OnLapChanged(const sim::EventBotLapChanged& event);
    void RaceTimeoutWarning(const sim::EventRaceTimeoutWarning& event);

    /// Safe to place in rich text.
    std::string NameOf(const sim::SimGame& game, sim::PlayerSlot player) const;
    void LogIntoUI(std::string text);

    std::optional<LogTextFormatter> _textFormatter;
};

}  // namespace tandor
