/*
 * Holds the client's current race in a single slot and drives it from a routine. StartGame clears
 * the slot, builds the game and puts a runner on a persistent object; Run then updates the game
 * once a frame; Stop shuts it down, notes its last verified tick and empties the slot. The static
 * queries and SendCommand go through that slot, so they answer for the current race only.
 */
#include "client/race/running/sim_runner.h"

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/content/balancing_manager.h"
#include "client/race/race_dispatcher.h"
#include "platform/base/run_local.h"
#include "platform/base/time.h"
#include "platform/engine/objects/object.h"
#include "simulation/rules/system_setup.h"

namespace tandor {
namespace {

RunLocal<Ref<SimRunner>> defaultRunner;
RunLocal<Ref<const Component>> sceneKeeper;
RunLocal<std::optional<int>> lastVerifiedTick;

sim::RaceSetup MakeSetup(const SimRunner::StartParameters& parameters) {
    // Debug commands are obeyed only below PROD, where the debug menu exists; an unknown environment is not below.
    const auto environment = ServiceLocator::TryGet<EnvironmentSettingsProvider>();
    const bool debugCommands = environment && environment->SelectedEnvironment() < EnvironmentKind::PROD;
    sim::RaceSetup setup = sim::SystemSetup::CreateRace(
        parameters.config, ServiceLocator::Get<BalancingManager>()->Assets(), debugCommands);
    setup.Assets.AddAll(parameters.dynamicAssets);
    return setup;
}

}  // namespace

Ref<SimRunner> SimRunner::StartGame(const StartParameters& parameters) {
    // Must come before the slot is overwritten: Stop does nothing for a runner that is no longer
    // in the slot, so the old game would not be shut down.
    ShutdownAll(/*immediate=*/true);
    auto game =
        std::make_shared<sim::SimGame>(MakeSetup(parameters), parameters.ticks, &RaceDispatcher(), parameters.session);
    return *defaultRunner = Object::Create("SimRunner " + parameters.runnerId)->Add<SimRunner>(std::move(game));
}

Ref<SimRunner> SimRunner::Default() {
    return *defaultRunner;
}

std::optional<int> SimRunner::LastVerifiedTick() {
    return *lastVerifiedTick;
}

Ref<sim::SimGame> SimRunner::DefaultGame() {
    return Default() ? Default()->_game.get() : nullptr;
}

bool SimRunner::SendCommand(sim::PlayerSlot player, const sim::SimCommand& command) {
    return Default() && Default()->_game->SendCommand(player, command);
}

void SimRunner::OpenScene(const Component& keeper) {
    *sceneKeeper = keeper;
}

void SimRunner::ShutdownAll(bool immediate) {
    const Ref<SimRunner> runner = Default();
    if (!runner) return;
    runner->GetObject().Destroy();
    // Destruction leads to Stop as well. Whichever of the two calls comes second returns at the
    // check there.
    if (immediate) runner->Stop();
}

void SimRunner::OnCreate() {
    GetObject().MakePersistent();
    StartRoutine(Run());
}

Routine SimRunner::Run() {
    while (_game->IsRunning()) {
        co_await NextFrame();
        // Without a live keeper the loop waits on without updating the game, so it survives a
        // change of scene and resumes once OpenScene names a new keeper.
        if (*sceneKeeper) _game->Update(Time::RealDelta());
    }
}

void SimRunner::Stop() {
    if (defaultRunner->Get() != this) return;
    _game->Shutdown();
    *lastVerifiedTick = _game->Verified().Number();
    *defaultRunner = nullptr;
    // Raised last, so that listeners find the slot empty and LastVerifiedTick already set.
    Stopped.Raise();
}

}  // namespace tandor
