/*
 * Checks what loading the menu scene does after a race: which screen it opens for the state of the
 * player's tournament, and which frame rate it leaves in force. The sandbox holds the tournament,
 * the backend manager reads it into the client, and only then is the menu loaded.
 */
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "client/startup/menu_assets_loader_manager.h"
#include "platform/engine/engine.h"
#include "platform/sim/frame/tick_input.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

using MenuAfterRace = Journey;

TEST_F(MenuAfterRace, TheTournamentDecidesWhichScreenComesFirst) {
    const SandboxPlayer player = SignIn();
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    const auto menu = ServiceLocator::Get<MenuAssetsLoaderManager>();
    const struct {
        const char* arena;
        int losses;
        const char* screen;
    } cases[] = {{"arena_01", 3, "ChooseGameScreen"},
                 {"arena_03", 2, "TournamentResultsScreen"},
                 {"arena_02", 1, "ArenaLobbyScreen"}};

    for (const auto& [arena, losses, screen] : cases) {
        // Each case starts with no screen open, so a screen found at the end of a pass was opened
        // by that pass's load and isn't left over from the case before.
        menu->UnloadMenuAssets();
        EXPECT_THAT(TandorScreenManager::GetOpenedScreens(), testing::IsEmpty());
        // As in a real race, the last screen's requests are answered long before the end.
        driver.WaitUntil([this, until = clock.Seconds() + 0.5] { return clock.Seconds() > until; }, "half a second");

        const std::string tournamentId = sandbox.StartTournament(player.id, arena);
        for (int race = 0; race < losses; ++race) sandbox.AddRace(player.id, arena, RaceResult::Lost);
        bool read = false;
        backend->SetArenaID(arena);
        // The reading is asynchronous. Waiting for it gives the menu the new losses to decide on,
        // and also keeps the local flag alive until the callback has written to it.
        backend->GetTournamentById(tournamentId, arena, {backend, [&] { read = true; }});
        driver.WaitUntil([&] { return read; }, "the tournament");

        menu->LoadMenuScene(true);
        driver.WaitUntil([&] { return static_cast<bool>(driver.Find(screen)); }, screen);
    }
}

TEST_F(MenuAfterRace, TheMenuRendersAtTheSimulationsRateWhateverCameBefore) {
    SignIn();
    // The final check tells something only while this rate differs from the simulation's tick
    // rate.
    Engine::Current().SetTargetFrameRate(30);
    const Task<> load = ServiceLocator::Get<MenuAssetsLoaderManager>()->LoadMenuScene(true);
    driver.WaitUntil([&] { return load.IsDone(); }, "the menu scene");
    EXPECT_EQ(Engine::Current().TargetFrameRate(), sim::TICKS_PER_SECOND);
}

}  // namespace
}  // namespace tandor::test
