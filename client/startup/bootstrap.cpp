/*
 * Starts the app: registers the services, checks for internet, loads the remote configuration, and
 * then lets the asset download and the remaining services begin. Initialize does the registration
 * in one go and launches StartApp, which carries on asynchronously. The steps lean on each other's
 * results through members and the service locator, so their order matters. Without internet the
 * start ends at the popup, and neither the remote configuration nor the download is begun.
 */
#include "client/startup/bootstrap.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/accounts/store/shop_service.h"
#include "client/accounts_view/login/inactivity_relogin_handler.h"
#include "client/accounts_view/sheets/local_kits.h"
#include "client/accounts_view/shop/shop_offers_controller.h"
#include "client/analytics/analytics_manager.h"
#include "client/analytics/race/race_statistics_provider.h"
#include "client/analytics/rest/game_analytics_service.h"
#include "client/analytics/rest/game_analytics_utils.h"
#include "client/analytics/singular_sdk_deeplinks_processor.h"
#include "client/analytics/tandor_analytics_service.h"
#include "client/app/connectivity/internet_required_service.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/quality_settings_manager.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/transport/remote_config_rest_api.h"
#include "client/competition/be_tournament_manager.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/startup/backend_services.h"
#include "client/startup/screen_services.h"
#include "platform/engine/http/http.h"
#include "platform/engine/storage/device.h"
#include "platform/engine/window/window.h"

namespace tandor {
namespace {

constexpr double PROBE_TIMEOUT_SECONDS = 5;

template <class T, class... Args>
Ref<T> RegisterNew(Args&&... arguments) {
    // Builds and registers in one step, and returns the reference so that the caller can keep it
    // for later steps.
    return ServiceLocator::Register(std::make_shared<T>(std::forward<Args>(arguments)...));
}

}  // namespace

void Bootstrap::Initialize() {
    GetObject().MakePersistent();
    Window::SetScreenMaySleep(false);
    // Must come before StartApp, whose internet probe looks the environment settings up in the
    // service locator.
    RegisterAllServices();

    if (webglLoader) webglLoader->SetActive(false);
    if (mobileLoader) mobileLoader->SetActive(true);
    // Not awaited: Initialize returns while the start is still under way, and failures are handled
    // inside StartApp.
    StartApp();
}

// The order is fixed: screens, environment, remote configuration, internet checker, shop offers, the scene's services,
// shop, quality settings, analytics.
void Bootstrap::RegisterAllServices() {
    RegisterScreenManager(screenManager);
    // Comes ahead of the remote configuration, whose REST client is built on these settings, and
    // of the internet checker, which takes them too.
    _environmentSettingsProvider = RegisterNew<EnvironmentSettingsProvider>();
    _remoteConfigService =
        RegisterNew<RemoteConfigService>(std::make_unique<RemoteConfigRestAPI>(*_environmentSettingsProvider));
    _internetChecker = RegisterNew<InternetChecker>(_environmentSettingsProvider);
    _shopOffersController = std::make_shared<ShopOffersController>();
    ServiceLocator::Register(_shopOffersController);

    RegisterSceneServices();
    // Built on the payment service from the scene, which may be empty;
    // InitializeServicesWhenRemoteConfigsReady checks for that before it sets up purchasing.
    _shopService = std::make_shared<ShopService>(paymentService);
    ServiceLocator::Register(_shopService);
    RegisterNew<QualitySettingsManager>();
    // Last, because the analytics manager is handed the scene's services and the internet checker.
    RegisterAnalyticsServices(*_environmentSettingsProvider);
}

// The order is fixed: players data, game manager, tournaments, backend services, matchmaking, relay room, regions,
// payments. A field left empty in the scene leaves an empty entry, which the next scene change purges.
void Bootstrap::RegisterSceneServices() {
    ServiceLocator::Register(playersDataManager);
    ServiceLocator::Register(gameManager);
    ServiceLocator::Register(tournamentManager);
    RegisterBackendServices(beServicesManager);
    ServiceLocator::Register(matchmakingService);
    ServiceLocator::Register(photonRoomService);
    ServiceLocator::Register(photonRegionsHandler);
    ServiceLocator::Register(paymentService);
}

void Bootstrap::RegisterAnalyticsServices(const EnvironmentSettingsProvider& environment) {
    // One provider serves both sides: the GameAnalytics service works on it by reference, and the
    // analytics manager receives the shared pointer.
    const auto statistics = std::make_shared<RaceStatisticsProvider>();
    ServiceLocator::Register(statistics);

    const GameAnalyticsAccount account{
        .baseUrl = environment.Services().GameAnalyticsUrl,
        .gameKey = environment.GetGameAnalyticsGameKey(),
        .secretKey = GameAnalyticsUtils::Decrypt(environment.GetGameAnalyticsSecretKey())};
    _analyticsManager = std::make_shared<AnalyticsManager>(
        std::make_shared<TandorAnalyticsService>(),
        std::make_shared<GameAnalyticsService>(*statistics, _internetChecker, account, *this), statistics,
        AnalyticsManager::Services{.gameManager = gameManager,
                                   .beServicesManager = beServicesManager,
                                   .playersDataManager = playersDataManager,
                                   .matchmakingService = matchmakingService,
                                   .paymentService = paymentService});
    ServiceLocator::Register(_analyticsManager);
}

void Bootstrap::OnDestroy() {
    // Both are empty if the object is destroyed before Initialize has run, hence the checks.
    if (_analyticsManager) _analyticsManager->Dispose();
    if (_shopOffersController) _shopOffersController->Dispose();
}

Task<> Bootstrap::StartApp() {
    if (!co_await IsInternetAvailable()) {
        if (noInternetPopup) noInternetPopup->SetActive(true);
        Log::Error("[Bootstrap]There's no internet connection.");
        // Nothing here tries again, so the popup, if there is one, is where this start ends.
        co_return;
    }

    // Awaited, so that the remote configuration and the shop are ready before the download starts
    // and the waiting services are switched on.
    co_await AwakeAsync();
    // The manager's object is switched on before it is told to start.
    addressableManager->SetActive(true);
    addressableManager->StartOnceThereIsInternet();
    InitializeServicesThatRequireInternet();
}

Task<bool> Bootstrap::IsInternetAvailable() {
    // The device's own answer costs no request, so it is asked first. Being reachable does not
    // prove that the internet answers, which is what the probe below is for.
    if (Device::Reachability() == NetworkReachability::NotReachable) co_return false;

    const std::string url = ServiceLocator::Get<EnvironmentSettingsProvider>()->Services().ProbeUrl;
    try {
        // Only a successful response within five seconds counts as being online.
        co_return (co_await Http::Send({.url = url, .timeoutSeconds = PROBE_TIMEOUT_SECONDS})).Succeeded();
    } catch (const std::invalid_argument& error) {
        // An address that cannot be used is treated like a missing connection, so the start stops
        // at the popup instead of ending in an exception.
        Log::Error("[Bootstrap]ProbeUrl cannot be used: {0}", error.what());
        co_return false;
    }
}

// The order is fixed: remote configuration, the services that read it, the wait for the game, deep links.
Task<> Bootstrap::AwakeAsync() {
    // The configurations read by the next step come from here, so it has to finish first.
    co_await _remoteConfigService->InitializeAsync();
    co_await InitializeServicesWhenRemoteConfigsReady();
    // Runs beside the start and holds nothing up: StartApp goes on while the game is still
    // initializing.
    StartRoutine(WaitGameInitializationToStartLoadingUI());

    _deeplinksProcessor = std::make_shared<SingularSDKDeeplinksProcessor>();
    _deeplinksProcessor->Start();
}

// The order is fixed: shop, purchasing, environment, log switch, inactivity relogin.
Task<> Bootstrap::InitializeServicesWhenRemoteConfigsReady() {
    // Comes before purchasing, which is handed the shop service.
    co_await _shopService->Initialize(RemoteConfigs::Get<ShopConfig>());
    if (paymentService) {
        // The store address is taken from the environment as it stands before
        // TryUpdateEnvironmentConfig has run.
        paymentService->InitializePurchasing(beServicesManager, _internetChecker, _shopService,
                                             MakeStoreKit(_environmentSettingsProvider->Services().StoreUrl));
    }
    TryUpdateEnvironmentConfig();
    UpdateLogsState();
    if (inactivityReloginHandler) inactivityReloginHandler->Initialize();
    co_return;
}

void Bootstrap::TryUpdateEnvironmentConfig() {
    const auto remote = RemoteConfigs::Get<EnvironmentConfig>();
    // None means that the remote configuration names no environment, and the present one is kept.
    if (remote.Environment != EnvironmentKind::None) _environmentSettingsProvider->SetEnvironment(remote);
}

void Bootstrap::UpdateLogsState() {
    // Logging follows the remote setting only from here on; earlier messages go by the state it
    // had before.
    Log::SetEnabled(RemoteConfigs::Get<GeneralSettings>().LogsEnabled);
}

Routine Bootstrap::WaitGameInitializationToStartLoadingUI() {
    Log::Info("WaitGameInitializationToStartLoadingUI");
    // Checks the game manager repeatedly, so that field must be set in the scene although its
    // registration accepts an empty one.
    co_await WaitUntil([this] { return gameManager->GameInitialized(); });
    Log::Info("Game Initialized, load menu");
}

void Bootstrap::InitializeServicesThatRequireInternet() {
    for (const Ref<Object>& object : servicesToInit) {
        // Objects without this interface are allowed in the list: they are switched on and not
        // notified.
        const auto service = object->Get<IInternetRequiredService>();
        object->SetActive(true);
        // Called after the object is active, and always with true, since StartApp gets this far
        // only when the probe has succeeded.
        if (service) service->OnInternetStatusUpdate(true);
    }
}

}  // namespace tandor
