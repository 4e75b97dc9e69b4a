/*
 * Loads the race balancing in two ways, from the client's own files and from the content server,
 * and checks that both end with every configuration counted as loaded. The outcome is read from
 * the log lines of the loaders, the requests that the test server received, and the databases that
 * the manager hands out. A local load is a plain call, while the way through the server starts
 * with StartOnceThereIsInternet and has to be awaited before anything is counted.
 */
#include "client/app/settings/application_settings.h"
#include "client/app/settings/balancing_database.h"
#include "client/content/balancing/shipped_inputs.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

using Balancing = BalancingTest;

TEST_F(Balancing, TheLocalLoadReadsTheClientsOwnFilesAgainAndThenCountsEveryConfigurationAsLoaded) {
    // The shipped file is parsed and one value replaced, so the other constants stay as they are.
    // Four laps more than the manager already holds can only come from reading the file again.
    Json constants = Json::Parse(AssetFiles::Read(BalancingDatabase::Get().constantsBalancing));
    const int shippedLaps = balancing->GetConstantsDatabase()->NUM_LAPS;
    ReplaceAsset(BalancingDatabase::Get().constantsBalancing, constants.Set("NUM_LAPS", shippedLaps + 4).ToString());
    int notices = 0;
    const Tracked listener;
    balancing->AllConfigsHasBeenLoadedToDatabaseEvent.Subscribe(listener, [&] { ++notices; });
    // The laps could be read above although the load still counts as unfinished, so a database
    // with values in it says nothing about this flag.
    EXPECT_FALSE(balancing->AreAllConfigsDownloaded());

    balancing->InitializeLocalData();
    EXPECT_TRUE(balancing->AreAllConfigsDownloaded());
    // The first load tells its listeners once for the whole set, not once for each configuration.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(balancing->GetConstantsDatabase()->NUM_LAPS, shippedLaps + 4);
    // The slipstream's loader and its routine each tell of it, and the racer attributes' loader has a name of its own.
    EXPECT_EQ(log.Count("Data is local"), BalancingManager::CONFIG_COUNT + 2);
    EXPECT_EQ(log.Count("[BalancingManager]:: Slipstream Data is local"), 2);
    // These two names differ by one letter, and neither text contains the other, so both counts
    // are exact.
    EXPECT_EQ(log.Count("[BalancingManager]:: DrivonsAttributes Data is local"), 1);
    EXPECT_EQ(log.Count("[BalancingManager]:: DrivonAttributes Data is local"), 1);

    // Once every configuration is in, each one loaded again tells of it.
    balancing->InitializeLocalData();
    // The flag stays set during a second load, so a listener is called again for each
    // configuration and has to bear repeated calls.
    EXPECT_EQ(notices, 1 + BalancingManager::CONFIG_COUNT);
}

TEST_F(Balancing, OnceThereIsInternetEveryConfigurationIsAskedOfTheContentServer) {
    balancing->OnInternetStatusUpdate(false);
    EXPECT_EQ(log.Count("Skip BalancingManager init, as there is no intent"), 1);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(balancing->AreAllConfigsDownloaded());

    balancing->StartOnceThereIsInternet();
    Await(balancing->WaitForAllConfigs());
    // This server has none of the eight files, so each configuration falls back to the client's own.
    EXPECT_EQ(log.Count("from BEServices. Defaulting to local data."), 8);
    EXPECT_EQ(log.Count("Data is local"), BalancingManager::CONFIG_COUNT + 2);
    std::vector<std::string> asked;
    for (const ReceivedRequest& request : server.Requests()) asked.push_back(request.path);
    // The client's version is part of the path: version 1.2.0 would ask below
    // /content/alpha/data/race/1.2.0/.
    const std::string folder = "/content/alpha/data/race/" + ApplicationSettings::Get().version.ToString() + "/";
    const BalancingDatabase& names = BalancingDatabase::Get();
    // The order of the requests is left open, but their number is not: a file asked for twice or a
    // ninth file fails the match.
    EXPECT_THAT(asked,
                testing::UnorderedElementsAre(
                    folder + names.DecksFileName + ".txt", folder + names.CardsFileName + ".txt",
                    folder + names.CardEffectsFileName + ".txt", folder + names.ConstantsFileName + ".txt",
                    folder + names.InitialEffectsFileName + ".txt", folder + names.AICardPriorityFileName + ".txt",
                    folder + names.SlipstreamFileName + ".txt", folder + names.DrivonsAttributesFileName + ".txt"));
}

TEST_F(Balancing, WithoutAContentServerEveryConfigurationIsTheClientsOwn) {
    environment->SetEnvironment(EnvironmentConfig{.Environment = EnvironmentKind::RC});
    // The rest depends on this environment having no address, so the test stops here if it gets
    // one.
    ASSERT_EQ(environment->GetCdnUrl(), "");
    balancing->StartOnceThereIsInternet();
    Await(balancing->WaitForAllConfigs());
    EXPECT_TRUE(server.Requests().empty());
    // Without an address there is one message for the whole set, where a server that lacks the
    // files gives one for each file.
    EXPECT_EQ(log.Count("Failed to download the configurations from BEServices. Defaulting to local data."), 1);
    EXPECT_EQ(log.Count("Data is local"), BalancingManager::CONFIG_COUNT + 2);
}

TEST_F(Balancing, ASecondManagerGoesAndTheFirstKeepsItsPlaceAndWhatItLoaded) {
    balancing->InitializeLocalData();
    const Ref<Object> again = Object::Create("Balancing again");
    const Ref<BalancingManager> second = again->Add<BalancingManager>();
    Step();

    EXPECT_FALSE(second);
    // It goes before it tries to take the first one's place.
    EXPECT_EQ(log.Count("is already registered"), 0);
    EXPECT_EQ(ServiceLocator::Get<BalancingManager>(), balancing);
    // Comparing addresses shows that the registered configuration is the first manager's own
    // object and not an equal copy.
    EXPECT_EQ(&*ServiceLocator::Get<sim::RuntimeConfig>(), &balancing->Config());
    EXPECT_TRUE(balancing->AreAllConfigsDownloaded());

    // The first one outlives a change of scene.
    const Task<> loaded = Scenes::Load("Next", [](Object&) {});
    StepUntil([&] { return loaded.IsDone(); }, "the next scene");
    EXPECT_TRUE(balancing);
    EXPECT_TRUE(again == nullptr);
}

TEST_F(Balancing, EachDatabaseIsTheOneThatTheSetUpRecordNames) {
    const sim::InitialEffectsDatabase* effects = balancing->GetInitialEffectsDatabase();
    // The pointer is followed on the next lines, so a null has to end the test here.
    ASSERT_TRUE(effects);
    EXPECT_FALSE(effects->initialEffects.empty());
    EXPECT_EQ(effects->initialEffects, balancing->Config().InitialEffectsDatabase.initialEffects);
    const sim::GameplayInputDatabase* inputs = balancing->GetGameplayInputDatabase();
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->InputDatas, ShippedGameplayInputs().InputDatas);

    // A record that names another kind of database, or none, finds nothing.
    balancing->Config().GameplayInputDatabaseHandle = {};
    // The card database's id is a real one, so the lookup has to check the kind of what it finds
    // and not just whether the id exists.
    balancing->Config().InitialEffectsDatabaseHandle.Id = balancing->Config().CardDatabaseHandle.Id;
    EXPECT_EQ(balancing->GetGameplayInputDatabase(), nullptr);
    EXPECT_EQ(balancing->GetInitialEffectsDatabase(), nullptr);
}

}  // namespace
}  // namespace tandor::test
