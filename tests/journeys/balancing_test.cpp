/*
 * Starts the client against a content server whose balancing files differ from the client's own,
 * and checks which values the game ends up with. The fixture reads the shipped card cost and lap
 * count in a first run and serves changed copies for the same version. Load then restarts the
 * client and returns the pair in use, which tells where the cards and the constants came from. The
 * last test covers the stored quality and the choice of scene.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/quality_settings_manager.h"
#include "client/content/balancing_manager.h"
#include "client/race/game_manager.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/render/renderer.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

constexpr int SERVED_COST = 9;
constexpr int SERVED_LAPS = 7;

/// The content server has a dearer first card and longer races than the client's own files.
class Balancing : public Journey {
protected:
    // The client has to be running while its version and files are read, and is shut down before
    // the changed files are served, so that the next start can fetch them.
    Balancing() {
        Start();
        version = ApplicationSettings::Get().version.ToString();
        std::vector<Json> cardList = Json::Parse(AssetFiles::Read("balancing/cards.txt")).Items();
        shippedCost = cardList.front()["PulseCost"].As<int>();
        cardList.front().Set("PulseCost", SERVED_COST);
        constants = Json::Parse(AssetFiles::Read("balancing/constants.txt"));
        shippedLaps = constants["NUM_LAPS"].As<int>();
        Quit();

        Serve("cards", Json::Array(cardList).ToString());
        // Set changes the member as well, so the copy served later without one key still asks for
        // 7 laps, and seeing the shipped count then proves that the whole file was rejected.
        Serve("constants", constants.Set("NUM_LAPS", SERVED_LAPS).ToString());
    }

    void Serve(const std::string& name, const std::string& text) { sandbox.ServeBalancing(version, name, text); }

    /// Starts the client anew, and gives the first card's cost and the laps that it ends up with.
    std::pair<int, int> Load() {
        Quit();
        Start();
        driver.WaitUntil(ServiceLocator::ContainsInstanceOf<BalancingManager>, "the balancing");
        const auto balancing = ServiceLocator::Get<BalancingManager>();
        int notices = 0;
        const Tracked listener;
        balancing->AllConfigsHasBeenLoadedToDatabaseEvent.Subscribe(listener, [&] { ++notices; });
        const Task<> loaded = balancing->WaitForAllConfigs();
        driver.WaitUntil([&] { return loaded.IsDone(); }, "the balancing");
        // The listener was added before the wait began, and the event must reach it exactly once.
        EXPECT_EQ(notices, 1);

        const int cost = balancing->GetCardDatabase()->CardDatas.front().PulseCost;
        EXPECT_EQ(ServiceLocator::Get<sim::RuntimeConfig>()->CardsKeyData.front().PulseCost, cost);
        return {cost, balancing->GetConstantsDatabase()->NUM_LAPS};
    }

    std::string version;
    Json constants;
    int shippedCost = 0;
    int shippedLaps = 0;
};

TEST_F(Balancing, TheContentServerChangesTheDatabasesAndEachFileFallsBackAlone) {
    EXPECT_EQ(Load(), std::pair(SERVED_COST, SERVED_LAPS));
    EXPECT_EQ(log.Count("Data is local"), 0);

    // The cards arrive, but are never paired with the client's own effects.
    sandbox.Fail(Format("/content/alpha/data/race/{0}/card_effects.txt", version), Fault::Status(500));
    EXPECT_EQ(Load(), std::pair(shippedCost, SERVED_LAPS));
    EXPECT_EQ(log.Count("Failed to download card_effects.txt from BEServices. Defaulting to local data."), 1);
    EXPECT_EQ(log.Count("Data is local"), 1);

    // This is read long after the laps have been.
    constants.Remove("DURABILITY_COLLISION_RANGES");
    sandbox.ClearFaults();
    Serve("constants", constants.ToString());
    EXPECT_EQ(Load().second, shippedLaps);
}

TEST_F(Balancing, NothingThatTheServerSendsInPlaceOfTheFilesStopsTheGame) {
    // The last reply is valid JSON of the wrong shape, while the others are unreadable or never
    // arrive.
    for (Fault fault : {Fault::Garbage(), Fault::Drop(), Fault::Reply(200, "[7]")}) {
        sandbox.ClearFaults();
        sandbox.Fail("balancing", std::move(fault).Always());
        EXPECT_EQ(Load(), std::pair(shippedCost, shippedLaps));
    }
    // The slipstream and the racer attributes each tell of it twice.
    EXPECT_EQ(log.Count("Data is local"), 3 * (BalancingManager::CONFIG_COUNT + 2));
}

TEST_F(Journey, TheGameManagerAppliesTheStoredQualityAndSelectsEachArenasScene) {
    StartToMenu();
    ServiceLocator::Get<QualitySettingsManager>()->SetQualityLevel(QualityLevel::HIGH);
    ServiceLocator::Get<QualitySettingsManager>()->SaveQualityLevel();
    Quit();

    StartToMenu();
    // Without an argument the stored level is applied, which is why it is saved before the
    // restart.
    ServiceLocator::Get<QualitySettingsManager>()->SetQualityLevel();
    EXPECT_EQ(gfx::Renderer::GetQuality(), gfx::Quality::High);

    const auto game = ServiceLocator::TryGet<GameManager>();
    game->SelectMap("arena_03");
    EXPECT_EQ(game->SelectedScene(), "RaceMultiplayerTrack2");
    // An unknown arena selects a default scene rather than keeping the one chosen before.
    game->SelectMap("no-such-arena");
    EXPECT_EQ(game->SelectedScene(), "RaceMultiplayer");
    EXPECT_TRUE(game->ChecksumsEnabled());
}

}  // namespace
}  // namespace tandor::test
