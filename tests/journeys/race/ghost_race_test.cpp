#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/race/game_manager.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/running/sim_runner.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/files.h"
#include "sandbox/ghosts/ghost_launcher.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* ARENA = "arena_02";

/// A lone player in an arena with ghosts, against the real ghost program over the sandbox's relay. Both live in real
/// time, so this journey does too.
class GhostRace : public Journey {
protected:
    GhostRace() { driver.realTime = true; }

    Tracked listener;
};

TEST_F(GhostRace, TheGhostRacesALonePlayerOverTheRelayAndQuitsWhenTheRaceIsOver) {
    const SandboxPlayer player = SignIn();
    sandbox.StartTournament(player.id, ARENA);
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    bool tournamentRead = false;
    backend->GetActiveTournament(ARENA, {listener, [&] { tournamentRead = true; }});
    driver.WaitUntil([&] { return tournamentRead; }, "the tournament");
    backend->SetArenaID(ARENA);
    GameManager::Instance()->SetMultiplayer(true);
    GameManager::Instance()->SelectMap(ARENA);
    driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the regions");

    const std::string storage = ScratchFolder() + "/ghosts";
    sandbox::GhostLauncher launcher(
        {.program = TANDOR_GHOST, .storageFolder = storage, .environmentFile = sandbox.EnvironmentFile()});
    const auto pid =
        launcher.Launch({.tandorId = "ghost-0", .arenaId = ARENA, .apiKey = sandbox.Setting("GhostApiKey")});
    ASSERT_TRUE(pid);
    TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{{listener, [] {}}});

    driver.WaitUntil([] { return SimRunner::Default() != nullptr; }, "the race", 120);
    driver.WaitUntil([&] { return launcher.Running() == 0; }, "the ghost to quit", 600);

    const std::string ghostLog = ReadFile(storage + "/ghost-0/ghost.log").value_or("");
    EXPECT_EQ(log.Count(Format("Process {0} ended with status 0", *pid)), 1) << ghostLog;
    EXPECT_THAT(ghostLog, HasSubstr("[GameManagerGhostAI] The race has ended."));
    EXPECT_THAT(ghostLog, Not(HasSubstr(sandbox.Setting("GhostApiKey"))));
    const std::vector<SandboxRace> races = sandbox.Races(player.id);
    ASSERT_FALSE(races.empty());
    EXPECT_EQ(races.back().status, "finished");
    EXPECT_THAT(races.back().result, testing::AnyOf("won", "lost"));
}

}  // namespace
}  // namespace tandor::test
