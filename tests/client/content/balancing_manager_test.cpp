#include "client/app/settings/balancing_database.h"
#include "client/content/balancing/shipped_inputs.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

using Balancing = BalancingTest;

TEST_F(Balancing, TheLocalLoadReadsTheClientsOwnFilesAgainAndThenCountsEveryConfigurationAsLoaded) {
    Json constants = Json::Parse(AssetFiles::Read(BalancingDatabase::Get().constantsBalancing));
    const int shippedLaps = balancing->GetConstantsDatabase()->NUM_LAPS;
    ReplaceAsset(BalancingDatabase::Get().constantsBalancing, constants.Set("NUM_LAPS", shippedLaps + 4).ToString());
    int notices = 0;
    const Tracked listener;
    balancing->AllConfigsHasBeenLoadedToDatabaseEvent.Subscribe(listener, [&] { ++notices; });
    EXPECT_FALSE(balancing->AreAllConfigsDownloaded());

    balancing->InitializeLocalData();
    EXPECT_TRUE(balancing->AreAllConfigsDownloaded());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(balancing->GetConstantsDatabase()->NUM_LAPS, shippedLaps + 4);
    EXPECT_EQ(log.Count("Data is local"), BalancingManager::CONFIG_COUNT);

    // Once every configuration is in, each one loaded again tells of it.
    balancing->InitializeLocalData();
    EXPECT_EQ(notices, 1 + BalancingManager::CONFIG_COUNT);
}

TEST_F(Balancing, OnceThereIsInternetEveryConfigurationIsAskedOfTheContentServer) {
    balancing->StartOnceThereIsInternet();
    Await(balancing->WaitForAllConfigs());
    // This server has none of the eight files, so each configuration falls back to the client's own.
    EXPECT_EQ(log.Count("from BEServices. Defaulting to local data."), 8);
    EXPECT_EQ(log.Count("Data is local"), BalancingManager::CONFIG_COUNT);
}

TEST_F(Balancing, EachDatabaseIsTheOneThatTheSetUpRecordNames) {
    const sim::InitialEffectsDatabase* effects = balancing->GetInitialEffectsDatabase();
    ASSERT_TRUE(effects);
    EXPECT_FALSE(effects->initialEffects.empty());
    EXPECT_EQ(effects->initialEffects, balancing->Config().InitialEffectsDatabase.initialEffects);
    const sim::GameplayInputDatabase* inputs = balancing->GetGameplayInputDatabase();
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->InputDatas, ShippedGameplayInputs().InputDatas);

    // A record that names another kind of database, or none, finds nothing.
    balancing->Config().GameplayInputDatabaseHandle = {};
    balancing->Config().InitialEffectsDatabaseHandle.Id = balancing->Config().CardDatabaseHandle.Id;
    EXPECT_EQ(balancing->GetGameplayInputDatabase(), nullptr);
    EXPECT_EQ(balancing->GetInitialEffectsDatabase(), nullptr);
}

}  // namespace
}  // namespace tandor::test
