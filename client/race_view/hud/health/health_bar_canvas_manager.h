#pragma once

#include <vector>

#include "client/race_view/hud/health/health_bar_ui.h"

namespace tandor {

/// Keeps one health bar for each racer, stacked in the order of the race.
class HealthBarCanvasManager : public Component {
public:
    /// As a share of this box's height.
    float initialAnchorYPosition = 0.95f;
    float distanceBetweenBars = 50;
    /// Slides per second.
    float animationSpeed = 2;

    void InitHealthBarsUI(const sim::SimFrame& frame, bool isSpectator);
    /// A spectator's camera follows another racer; every bar stays as it is.
    void SpectatorCameraChangedTarget(sim::PlayerSlot) {}
    /// Empty for a racer without one.
    Ref<HealthBarUI> BarOf(sim::PlayerSlot player) const;

private:
    void AddBar(const sim::SimFrame& frame, const sim::Bot& bot, bool isSpectator);
    void Subscribe();
    template <class RacerEvent, class Handler>
    void Route(Handler handler);
    void PositionChanged(const sim::EventBotPositionChanged& event);
    Routine Slide(Ref<HealthBarUI> bar, int slot);
    void PlayerSelectionChanged(bool selected, sim::PlayerSlot player);
    void PlayerSelectionChangedToAutoByKeyboard();

    std::vector<Vec2> _healthBarPositions;
    std::vector<std::pair<sim::PlayerSlot, Ref<HealthBarUI>>> _botsHealthMap;
    /// The order that the bars are in, or are sliding to.
    std::vector<sim::PlayerSlot> _lastBotsPositions;
};

}  // namespace tandor
