/*
 * Builds the client's first scene as one child object per service, and stores in the bootstrap's
 * fields the services that others need to reach. The bootstrap must exist first, since each later
 * step writes into it. Game services come before the loading view, which reads the addressable
 * manager that they store. Services that depend on the internet are added switched off and queued
 * in the bootstrap's servicesToInit. Another program can call the pieces itself and replace three
 * of the game services through the variants.
 */
#include "client/startup/start_scene.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/accounts_view/login/inactivity_relogin_handler.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/racing/matchmaking_rest_api.h"
#include "client/competition/be_tournament_manager.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/content/balancing_manager.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_connection_service.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_room_service.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/race_scene.h"
#include "client/screens/alerts/global_alert_controller.h"
#include "client/screens/buttons/cursor_manager.h"
#include "client/startup/addressables_loader_ui_manager.h"
#include "client/startup/backend_services.h"
#include "client/startup/menu_assets_loader_manager.h"
#include "client/startup/no_internet_popup.h"
#include "client/startup/race_screens.h"
#include "client/startup/screen_services.h"
#include "client/startup/service_wiring.h"

namespace tandor {
namespace {

/// A component on an object of its own, which is named after it.
template <class T>
Ref<T> AddService(Object& scene) {
    return scene.AddChild(ClassName(typeid(T)))->Add<T>();
}

/// The same, or the program's variant of it on an object that is named after the ordinary one.
template <class T>
Ref<T> AddService(Object& scene, const std::function<Ref<T>(Object&)>& variant) {
    // Calling an empty std::function would throw, so an empty variant falls back to the ordinary
    // component here.
    if (!variant) return AddService<T>(scene);
    // The name comes from T and not from what the variant adds: a GameManagerSpectator sits on an
    // object named after GameManager.
    return variant(*scene.AddChild(ClassName(typeid(T))));
}

/// The same, inactive until the internet is known to be reachable. They wake in the order in which they are added.
template <class T>
Ref<T> AddInternetService(Object& scene, Bootstrap& bootstrap, const std::function<Ref<T>(Object&)>& variant = {}) {
    // The list takes the object and not the component, and its order is the order of these calls,
    // so moving a call changes which service wakes first.
    const Ref<T> service = AddService<T>(scene, variant);
    service->SetActive(false);
    bootstrap.servicesToInit.push_back(service->GetObject());
    return service;
}

/// The music of a race follows the arena that the backend knows to be selected.
std::optional<std::string> SelectedArena() {
    // Looked up at each call, because the backend may not be registered yet when the scene is
    // built. Until it is, there is no arena to report.
    if (const auto backend = ServiceLocator::TryGet<BackendCaches>()) return backend->CurrentSelectedArena;
    return std::nullopt;
}

}  // namespace

void BuildStartScene(Object& scene) {
    Bootstrap& bootstrap = *AddService<Bootstrap>(scene);
    // The handler shares the bootstrap's object and is added only here, so a program that calls
    // the pieces itself goes without it.
    bootstrap.inactivityReloginHandler = bootstrap.GetObject().Add<InactivityReloginHandler>();
    AddScreenServices(scene, bootstrap);
    AddGameServices(scene, bootstrap);
    AddLoadingView(scene, bootstrap);
}

void AddScreenServices(Object& scene, Bootstrap& bootstrap) {
    bootstrap.screenManager = AddScreenManager(scene);

    BuildLayout(*AddService<GlobalAlertController>(scene));
    AddService<CursorManager>(scene);
    const Ref<AudioManager> audio = AddService<AudioManager>(scene);
    audio->raceEvents = RaceDispatcher();
    // The function itself is handed over, not its result: the arena is asked for when it is
    // needed, not while the scene is being built.
    audio->selectedArena = SelectedArena;
    AddService<MenuAssetsLoaderManager>(scene);
}

void AddGameServices(Object& scene, Bootstrap& bootstrap, const GameServiceVariants& variants) {
    bootstrap.addressableManager = AddService<AddressableManager>(scene, variants.addressableManager);
    // Switched off like the internet services but not queued in servicesToInit, so waking that
    // list does not wake this one. It is reached through the bootstrap's own field.
    bootstrap.addressableManager->SetActive(false);

    bootstrap.playersDataManager = AddService<PlayersDataManager>(scene);
    bootstrap.tournamentManager = AddService<BETournamentManager>(scene);
    bootstrap.beServicesManager = AddBackendServices(scene);
    bootstrap.matchmakingService = AddService<MatchmakingService>(scene);
    // The REST API lives on the matchmaking service's object, so the two share its lifetime and
    // active state.
    bootstrap.matchmakingService->matchmakingRestAPI =
        bootstrap.matchmakingService->GetObject().Add<MatchmakingRestAPI>();
    // The reconnection policy watches the connection from the same object.
    const Ref<PhotonReconnectionService> reconnection =
        AddService<PhotonConnectionService>(scene)->GetObject().Add<PhotonReconnectionService>();
    bootstrap.photonRoomService = AddService<PhotonRoomService>(scene);
    bootstrap.photonRegionsHandler = AddService<PhotonRegionsHandler>(scene);
    bootstrap.paymentService = AddService<PaymentService>(scene);

    // The game manager reads the set-up record, which the balancing manager registers as it wakes.
    AddInternetService<BalancingManager>(scene, bootstrap);
    bootstrap.gameManager = AddInternetService<GameManager>(scene, bootstrap, variants.gameManager);
    // Copies the reference stored further up, so AddBackendServices has to run before this line.
    bootstrap.gameManager->beServicesManager = bootstrap.beServicesManager;
    // The city track's map is listed twice, with arena_01 and arena_02, so that map alone does not
    // settle the arena. The temple track has arena_03 only.
    bootstrap.gameManager->mapAssets = {
        {CITY_TRACK.Map(), "arena_01"}, {CITY_TRACK.Map(), "arena_02"}, {TEMPLE_TRACK.Map(), "arena_03"}};

    const Ref<LoadRaceHelper> loader = AddService<LoadRaceHelper>(scene, variants.loadRaceHelper);
    const Ref<StartSimulationService> starter = AddService<StartSimulationService>(scene);
    // The loader, the starter and the reconnection service have no field in the bootstrap. This
    // call is where they are joined to the race screens, which is why they are held in locals
    // until here.
    ConnectRaceScreens(*loader, *starter, *reconnection);
    RegisterRaceScenes(AddDebugMenu);
    // Comes last because it works from the bootstrap, whose service fields are filled by now. The
    // loading view's fields, mobileLoader and noInternetPopup, are not assigned yet in
    // BuildStartScene.
    WireServices(bootstrap);
}

void AddLoadingView(Object& scene, Bootstrap& bootstrap) {
    const auto loader = AddService<AddressablesLoaderUIManager>(scene);
    // Copied at this moment, so AddGameServices must already have stored the manager. Calling the
    // two in the other order would hand over a reference that is not set yet.
    loader->addressableManager = bootstrap.addressableManager;
    BuildLayout(*loader);
    bootstrap.mobileLoader = loader->GetObject();

    const auto popup = AddService<NoInternetPopup>(scene);
    popup->bootstrap = bootstrap;
    // The popup starts switched off, and its layout is built on the inactive object. The bootstrap
    // gets the object to show, and the popup gets the bootstrap to call back.
    popup->SetActive(false);
    BuildLayout(*popup);
    bootstrap.noInternetPopup = popup->GetObject();
}

}  // namespace tandor
