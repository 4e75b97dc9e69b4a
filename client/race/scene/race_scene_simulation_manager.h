#pragma once

#include <string>
#include <vector>

#include "client/race/scene/base_simulation_manager.h"

namespace tandor {
namespace sim {
struct EventRaceEnded;
}
namespace gfx {
class Camera;
}

class BotView;
class SinglePlayerBaseSimulationManager;

/// Leads the race scene: starts the race's mode, joins the race at the backend, records how it ended, and leaves.
class RaceSceneSimulationManager : public SimCallbacks {
public:
    /// The most polls of the backend's race status.
    static constexpr int RetryCount = 20;

    /// The backend has the race under way, with its id.
    static Event<const std::string&>& RaceStarted();
    /// The local player's race has ended: 1 for a win, and 2 otherwise.
    static Event<int>& RaceFinished();

    Ref<MultiplayerBaseSimulationManager> multiplayerBaseSimulationManager;
    Ref<SinglePlayerBaseSimulationManager> singlePlayerBaseSimulationManager;
    /// Off in the developer-tool scenes, which call no backend: a join there fails and sends the tool to the menu.
    bool joinsRaceAtBackend = true;

    /// Set before any ordinary listener hears of the end of the race.
    bool IsLocalPlayerWinner() const { return _isLocalPlayerWinner; }
    static bool IsSpectatorBuild();
    /// The camera of the object tagged `UI_CAMERA_TAG`, looked up again once the one found last is gone; empty while
    /// there is none.
    Ref<gfx::Camera> UICamera();
    static constexpr const char* UI_CAMERA_TAG = "UICamera";
    bool IsRaceOn() const { return _currentBaseSimulationManager && _currentBaseSimulationManager->IsRaceOn(); }

    /// Those that are alive, oldest first.
    std::vector<Ref<BotView>> ActiveBotViews() const;
    /// Each view registers itself with the player that it shows, again whenever that changes.
    void RegisterBotView(Ref<BotView> botView, sim::PlayerSlot playerRef);
    /// Empty for a player without a view.
    Ref<BotView> GetBotView(sim::PlayerSlot playerRef) const;

    /// Only the first call counts.
    void ShutDownAllAndReturnToMenu();

    void RaceEnded(const sim::EventRaceEnded& event);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnGameStart(sim::SimGame& game) override;
    void OnDestroy() override { ShutdownAll(); }

private:
    Task<> CallJoinRace();
    Task<> CheckActiveRaceStatus();
    void CountRaceOfOwnedRacer(const sim::EventRaceEnded& event) const;
    void ShutdownAll();

    struct RegisteredBotView {
        Ref<BotView> view;
        sim::PlayerSlot playerRef;
    };

    std::vector<RegisteredBotView> _activeBotViews;
    Ref<BaseSimulationManager> _currentBaseSimulationManager;
    Ref<gfx::Camera> _uiCamera;
    bool _isLocalPlayerWinner = false;
    bool _isPVP = false;
    bool _alreadyShutdownSimulation = false;
};

}  // namespace tandor
