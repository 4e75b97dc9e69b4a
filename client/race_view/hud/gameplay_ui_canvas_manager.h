#pragma once

#include <vector>

#include "client/race/relay/photon_connection_service.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/widgets/image.h"
#include "simulation/model/events.h"

namespace tandor {

class ActionLogsUIManager;
class HealthBarCanvasManager;
class IncomingAttackUIManager;
class LapsUI;
class PositionBadgeUI;
class PulseCellsUI;
class RaceResultPopupUI;
class Speedometer;

/// The root of the race's HUD: it counts down, starts the instruments, and leads from the finish to the results.
class GameplayUICanvasManager : public Component {
public:
    /// Before each look at the tournament.
    static constexpr float DELAY_IN_SECONDS = 1;
    /// The most readings of the race's status.
    static constexpr int maxRetryCount = 10;
    /// After so many failed readings of the tournament in a row, the results show the stored record.
    static constexpr int MAX_FAILED_TOURNAMENT_READINGS = 3;

    /// Unseen until the race has loaded, since there is nothing to read before.
    Ref<ui::Group> instruments;
    Ref<Object> optionsScreen;
    Ref<LapsUI> lapsUI;
    Ref<PositionBadgeUI> positionBadgeUI;
    Ref<PulseCellsUI> pulseCellsUI;
    Ref<Speedometer> speedometer;
    Ref<HealthBarCanvasManager> healthBarCanvasManager;
    Ref<ActionLogsUIManager> actionLogsUIManager;
    Ref<IncomingAttackUIManager> incomingAttackUIManager;
    /// May be empty.
    Ref<Object> reconnectUI;
    Ref<RaceResultPopupUI> raceResultPopup;
    Ref<ui::Image> imageCountDown;
    /// One for each step; the last says go.
    std::vector<ui::Sprite> countDownSprites;

    void Init();
    void ToggleOptions();
    /// Turns the instruments to the racer that a spectator's camera now follows.
    void SpectatorChangedTargetBot(sim::PlayerSlot slot);

    /// Counted from 1.
    static int GetCurrentLap(const sim::Bot& playerBot) { return playerBot.Lap.CurrentValue.AsInt() + 1; }

    void DoCountDownStep(const sim::EventCountdownChanged& event);
    /// Only the first call counts.
    void GameLoaded(const sim::EventGameplayLoaded& event);
    void BotPositionChangedHandler(const sim::EventBotPositionChanged& event);
    void RaceFinished(const sim::EventRaceEnded& event);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine WaitGameLoadedIfSpectator();
    Routine FollowSpectatedCamera();
    void OnLostConnection(DisconnectCause cause);
    void OnGameStartedFromReconnection();

    Task<> ManageSubmitResultAPICall(bool playerWon);
    static Task<> ReadRaceReward();
    Routine WaitForTournament(bool playerWon);
    void RaceResultPopupContinueButtonHandler();

    std::size_t _counter = 0;
    bool _loaded = false;
    sim::PlayerSlot _watched;
};

}  // namespace tandor
