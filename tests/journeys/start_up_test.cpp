/*
 * Starts the whole client against the sandbox and checks what the player sees and what is kept
 * when the start goes well, is slowed or fails. Most tests first set a fault on a group of
 * requests, then start the client, watch the texts on screen and clear the fault to let it go on.
 * Where a second start matters, Quit or Kill ends the first, and what it left on disk carries
 * over. Faults have to be set before the start that is to meet them.
 */
#include <algorithm>

#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/accounts/store/shop_service.h"
#include "client/accounts_view/shop/shop_offers_controller.h"
#include "client/analytics/analytics_manager.h"
#include "client/analytics/race/race_statistics_provider.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/remote_config/remote_config_service.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/quality_settings_manager.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/competition/be_tournament_manager.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/screens/tandor_screen_manager.h"
#include "client/startup/ghost/ghost_start_scene.h"
#include "client/startup/spectator/spectator_start_scene.h"
#include "platform/base/files.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* CONFIGS = "/api/game-client-config/v1/client-configs";

/// The names of those of the services that are not registered, or registered empty.
template <class... Services>
std::vector<std::string> Unregistered() {
    // The fold goes through the services in the order given and collects names rather than a
    // count, so a failed expectation lists the services that are missing.
    std::vector<std::string> missing;
    ((ServiceLocator::TryGet<Services>() ? void() : missing.push_back(ClassName(typeid(Services)))), ...);
    return missing;
}

class StartUp : public Journey {
protected:
    // Counts the bundles among the content requests noted since the last ForgetRequests. The
    // catalogue goes through the same group but does not end in .bundle.
    int BundlesServed() const {
        return static_cast<int>(std::ranges::count_if(sandbox.Requests("content"), [](const Exchange& exchange) {
            return exchange.request.path.ends_with(".bundle");
        }));
    }
};

TEST_F(StartUp, AColdStartShowsTheDownloadAdvancingAndAWarmOneDownloadsNothing) {
    // The first content request, the catalogue, goes through and the bundles are held. The total
    // size is thus known while nothing has arrived, which gives the text 0.00 MB / total.
    sandbox.Fail("content", Fault::Hold().After(1));
    Start();
    driver.WaitForText("0.00 MB /");
    EXPECT_THAT(driver.TextOf("Status"), testing::MatchesRegex(R"(0\.00 MB /[0-9]+\.[0-9]{2} MB)"));

    // The subscriptions are made while the bundles are held, so the whole advance is still to
    // come.
    Tracked watcher;
    std::vector<float> progress;
    ServiceLocator::Get<AddressableManager>()->OnInitialAssetsDownloadProgress.Subscribe(
        watcher, [&](float fraction, const std::string&) { progress.push_back(fraction); });
    // The status that the loader shows once the download is done, read after it has told it.
    std::vector<std::string> statuses;
    ServiceLocator::Get<AddressableManager>()->OnInitialAssetsDownloadCompleted.Subscribe(
        watcher, [&] { statuses.push_back(driver.TextOf("Status")); });
    Shot("AddressablesLoaderUIManager");
    sandbox.ClearFaults();
    WaitForMenu();

    // Equal neighbours count as sorted: 0, 0.4, 0.4, 1 passes, while a step back from 0.4 to 0.3
    // fails.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_THAT(statuses, testing::ElementsAre("Launching the game"));
    EXPECT_GT(BundlesServed(), 0);
    EXPECT_TRUE(RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled);

    Quit();
    // The first start's requests are dropped, so the zero below speaks for the second start alone.
    sandbox.ForgetRequests();
    StartToMenu();
    EXPECT_EQ(BundlesServed(), 0);
}

TEST_F(StartUp, ThePlayerTheSpectatorAndTheGhostEachRegisterEveryLongLivedService) {
    // The list is laid out like a command line, with the program's name first and then each option
    // followed by its value.
    const std::vector<std::string> ghostWords = {
        "tandor-ghost", "-tandorId", "ghost-0", "-arenaId", "arena_02", "-ghostAPIKey", sandbox.Setting("GhostApiKey")};
    // The start scene is a function of the scene alone, so the ghost's words are bound in a
    // lambda, which keeps its own copy.
    const std::vector<std::pair<std::string, Template>> programs = {
        {"player", BuildStartScene},
        {"spectator", BuildSpectatorStartScene},
        {"ghost", [ghostWords](Object& scene) { BuildGhostStartScene(scene, ghostWords); }}};
    for (const auto& [program, scene] : programs) {
        options.startScene = scene;
        Start();
        // Checked right after Start, without waiting for the menu, so the services have to be
        // registered by the start itself.
        EXPECT_THAT((Unregistered<TandorScreenManager, EnvironmentSettingsProvider, RemoteConfigService,
                                  InternetChecker, ShopOffersController, PlayersDataManager, GameManager,
                                  BETournamentManager, BEServicesManager, BackendCaches, BrowserPages,
                                  MatchmakingService, PhotonRoomService, PhotonRegionsHandler, PaymentService,
                                  ShopService, QualitySettingsManager, RaceStatisticsProvider, AnalyticsManager>()),
                    IsEmpty())
            << program;
        // Each program is ended before the next starts, so that a service left by one cannot stand
        // in for one that the next lacks.
        Quit();
    }
}

TEST_F(StartUp, WithTheProbeDownOnlyTheNoInternetPopupShowsUntilATrySucceeds) {
    // Two failures cover the probe at the start and the one behind the first TRY AGAIN. The second
    // TRY AGAIN is the one that succeeds.
    sandbox.Fail("probe", Fault::Status(503).Times(2));
    Start();
    driver.WaitForText("NO CONNECTION");
    // The alert for a slow download comes up within 91 seconds of waiting, as a later test shows.
    // Waiting as long here proves that it stays away when there is no connection.
    driver.Wait(91);
    Shot("NoInternetPopup");
    // The match is exact: a fourth text on screen would fail it. The popup's message may be
    // anything.
    EXPECT_THAT(driver.Texts(), ElementsAre("NO CONNECTION", testing::_, "TRY AGAIN"));
    // One probe after all that time means that the client does not try again by itself. No backend
    // call is made and no content service is registered until a probe succeeds.
    EXPECT_EQ(sandbox.CountRequests("probe"), 1);
    EXPECT_EQ(sandbox.CountRequests("/api/"), 0);
    EXPECT_FALSE(ServiceLocator::TryGet<AddressableManager>());

    driver.Tap("TRY AGAIN");
    // The first tap ends in another failure, so the button has to become ready again before it can
    // be tapped.
    driver.TapWhenReady("TRY AGAIN");
    WaitForMenu();
}

TEST_F(StartUp, WithoutAConfigurationItSaysSoAndGoesOnWithTheLogOff) {
    // Here the server answers with an error, and the popup gives HTTP as the cause. In the second
    // half the connection is dropped without an answer, which brings up the text about lost
    // internet instead.
    sandbox.Fail(CONFIGS, Fault::Status(500));
    StartToMenu();
    EXPECT_TRUE(driver.Shows("Please restart application. Cause:HTTP"));
    EXPECT_FALSE(Log::IsEnabled());
    Shot("ErrorPopup");

    driver.Tap("Continue");
    driver.WaitUntilGone("ERROR!");

    Quit();
    sandbox.Fail(CONFIGS, Fault::Drop().Always());
    StartToMenu();
    EXPECT_EQ(driver.TextOf("ErrorPopup"), "NO INTERNET You lost internet connection :( Continue");
}

TEST_F(StartUp, ARemoteEnvironmentReplacesTheBuildsUnlessItNamesNone) {
    // A configuration without an Environment is left aside as a whole, so its InviteUrl does not
    // replace the build's.
    sandbox.SetSeed("/configs/environment_config", R"({"InviteUrl":"https://elsewhere.example/"})");
    StartToMenu();
    EXPECT_EQ(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetInviteUrl(), sandbox.Setting("InviteUrl"));
    Quit();

    // The addresses lead back to the sandbox, so that the client still reaches a backend after the
    // switch. InviteUrl is left out and comes back empty, which shows that the remote settings
    // replace the build's and are not merged with them.
    sandbox.SetSeed("/configs/environment_config", Format(R"({"Environment":"PROD","ApiUrl":"{0}","CdnUrl":"{1}"})",
                                                          sandbox.ApiUrl(), sandbox.Setting("CdnUrl")));
    StartToMenu();
    EXPECT_TRUE(ServiceLocator::Get<EnvironmentSettingsProvider>()->IsProduction());
    EXPECT_EQ(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetInviteUrl(), "");
}

TEST_F(StartUp, AFailedDownloadNeverReachesTheMenuAndCanBeTriedAgain) {
    // The catalogue is refused, then a bundle arrives damaged, and then one is cut off.
    sandbox.Fail("content", Fault::Status(500));
    Start();
    // Each pass waits for the failure of the fault set before it, then sets the next and tries
    // again. The last fault's failure is therefore awaited after the loop.
    for (const Fault& next : {Fault::Garbage().After(1).Always(), Fault::Drop().Always()}) {
        driver.WaitForText("The download failed.");
        // Faults set with Always last until they are cleared, and would otherwise stay beside the
        // next one.
        sandbox.ClearFaults();
        sandbox.Fail("content", next);
        driver.Tap("TRY AGAIN");
    }
    driver.WaitForText("The download failed.");
    Shot("AddressablesLoaderUIManager_failed");
    EXPECT_FALSE(Scenes::IsLoaded("Menu"));
    EXPECT_FALSE(ServiceLocator::Get<AddressableManager>()->InitialAssetsDownloaded());

    sandbox.ClearFaults();
    driver.Tap("TRY AGAIN");
    WaitForMenu();
}

TEST_F(StartUp, TheLoadingViewSaysItIsPreparingUntilTheDownloadIsUnderWay) {
    // Without After(1) the catalogue is held too, so there is no total size to show yet.
    sandbox.Fail("content", Fault::Hold());
    Start();
    driver.WaitForText("Downloaded, preparing...");
    EXPECT_EQ(driver.TextOf("Status"), "Downloaded, preparing...");
    sandbox.ClearFaults();
}

TEST_F(StartUp, ADownloadThatDragsOnRaisesTheConnectionAlert) {
    sandbox.Fail("content", Fault::Hold().After(1));
    Start();
    driver.WaitForText("0.00 MB /");
    // The two waits bracket the alert: it is absent after 85 seconds and there by 91.
    driver.Wait(85);
    EXPECT_FALSE(driver.Shows("force quit the app"));
    driver.Wait(6);
    EXPECT_TRUE(driver.Shows("force quit the app"));
    Shot("GlobalAlert");
    sandbox.ClearFaults();
}

TEST_F(StartUp, VolumesMuteAndTheSessionSurviveAKillAndTheTokenIsNeverInTheClear) {
    StartToMenu();
    const std::string cookie = sandbox.AddPlayer().cookie;
    CustodialWallet(LoginService::Apple).SetTndToken(cookie);
    ServiceLocator::Get<AudioManager>()->SetMusicVolume(0.25f);
    ServiceLocator::Get<AudioManager>()->SetMuted(true);
    // This value is set and never saved, so the kill must lose it. The volume, the mute and the
    // token get no explicit save either, yet must be there after the restart, so their setters
    // have to write them out themselves.
    Preferences::SetInt("unsaved", 1);
    Kill();

    StartToMenu();
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    const auto audio = ServiceLocator::Get<AudioManager>();
    EXPECT_TRUE(audio->Muted());
    audio->SetMuted(false);
    EXPECT_EQ(audio->MusicVolume(), 0.25f);

    // The cookie has the form name=value, and only the value is searched for: abc from sid=abc. A
    // copy kept without the name is thus found as well.
    const std::string token = Split(cookie, '=').at(1);
    EXPECT_EQ(CustodialWallet(LoginService::Apple).TndToken(), cookie);
    EXPECT_EQ(log.Count(token), 0);
    // Each file in the profile's data folder is read, so the check does not depend on which one
    // holds the session.
    for (const std::string& file : ListFiles(Profile::DataFolder())) {
        EXPECT_FALSE(Contains(*ReadFile(Profile::DataFolder() + "/" + file), token)) << file;
    }
}

TEST_F(StartUp, AMalformedEnvironmentFileStopsTheStart) {
    // The name ends in .bad so that the expected message can be matched on the file first and the
    // field after it. ApiUrl is a list where a text belongs.
    options.environmentFile = sandbox.EnvironmentFile() + ".bad";
    WriteFileAtomically(options.environmentFile, R"({"ApiUrl": []})");
    EXPECT_THAT([this] { Start(); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex(R"(\.bad.*ApiUrl)")));
}

}  // namespace
}  // namespace tandor::test
