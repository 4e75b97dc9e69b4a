#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/objects/component.h"
#include "simulation/model/sim_game.h"

namespace tandor {

/// Runs the client's one race in real time, on an object that outlives scene changes.
///
/// The ticks of a frame run after every component's update and before the late updates: they see this frame's input,
/// and the cameras see their result. Nothing runs, not even the game start, until a race scene has started.
class SimRunner : public Component {
public:
    /// What a race is started with.
    struct StartParameters {
        std::string runnerId;
        sim::RuntimeConfig config;
        std::shared_ptr<sim::TickSource> ticks;
        sim::SessionOptions session;
        /// Added to the balancing manager's.
        sim::AssetDatabase dynamicAssets;
    };

    /// The runner has stopped, so whoever supplied its ticks can leave their room.
    Event<> Stopped;

    /// Shuts down the race that is running, if any. Throws `SimError` for a set-up that cannot run.
    static Ref<SimRunner> StartGame(const StartParameters& parameters);

    /// Empty while there is no race.
    static Ref<SimRunner> Default();
    static Ref<sim::SimGame> DefaultGame();

    /// The last verified tick of the race that stopped last; none before the first has stopped.
    static std::optional<int> LastVerifiedTick();

    /// Sends a command for a local player. False when there is no race, or it was dropped.
    static bool SendCommand(sim::PlayerSlot player, const sim::SimCommand& command);

    /// Lets races run for as long as this component of the race scene lives.
    static void OpenScene(const Component& keeper);

    /// Unless `immediate`, the listeners of the update under way still hear all of it.
    static void ShutdownAll(bool immediate = false);

    explicit SimRunner(std::shared_ptr<sim::SimGame> game) : _game(std::move(game)) {}

    sim::SimGame& Game() const { return *_game; }

protected:
    void OnCreate() override;
    void OnDestroy() override { Stop(); }

private:
    Routine Run();
    void Stop();

    std::shared_ptr<sim::SimGame> _game;
};

}  // namespace tandor
