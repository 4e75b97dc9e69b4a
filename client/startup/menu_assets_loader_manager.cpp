/*
 * Loads the menu scene and then opens the first screen in it. Control runs from LoadMenuScene
 * through OpenMenu, which branches on where the player comes from: after a race the state of the
 * current arena's tournament picks the screen, otherwise the login screen opens and the relay
 * regions and the wallet property wait for it to close.
 */
#include "client/startup/menu_assets_loader_manager.h"

#include "client/accounts_view/login/login_screen.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/post_processing_manager.h"
#include "client/backend/backend_caches.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "client/kit/kit.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/tournament/tournament_results_screen.h"
#include "client/race/fps_setter.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/kits/attribution/attribution.h"
#include "platform/sim/frame/tick_input.h"

namespace tandor {
namespace {

/// The databases are made here because their pictures come with the initial content. The menu renders at the
/// simulation's rate again, whatever a tool scene before it chose.
void BuildMenuScene(Object& scene) {
    scene.AddChild("FPSSetter")->Add<FPSSetter>()->targetFPS = sim::TICKS_PER_SECOND;
    scene.AddChild("SpriteDatabaseManager")->Add<SpriteDatabaseManager>();
    scene.AddChild("UIMaterialDatabaseManager")->Add<UIMaterialDatabaseManager>();
    scene.AddChild("PostProcessingManager")->Add<PostProcessingManager>();
    kit::Backdrop(scene.AddChild("Background")->Add<ui::Canvas>(-1));
}

// Three outcomes: a tournament still running leads back to its arena's lobby, whatever the arena
// costs. Once it is finished, an arena that is free, or that the catalogue does not give, leads to
// the choice of game, and a paid one to the results. The null test comes first because it guards
// the read of `free_to_play`.
void OpenScreenAfterRace() {
    const auto backend = ServiceLocator::Get<BackendCaches>();
    const auto arena = backend->TryGetArenaCatalog(backend->CurrentSelectedArena);
    if (!backend->TournamentsData.GetTournamentByArenaId(backend->CurrentSelectedArena)->finished) {
        TandorScreenManager::Open<ArenaLobbyScreen>();
    } else if (!arena || arena->free_to_play) {
        Log::Info("##6168## MenuAssetsLoaderManager.MenuLoadCompleted.ChooseGameScreen");
        TandorScreenManager::Open<ChooseGameScreen>();
    } else {
        Log::Info("##6168## MenuAssetsLoaderManager.MenuLoadCompleted");
        TandorScreenManager::Open<TournamentResultsScreen>();
    }
}

}  // namespace

// A MenuLoader registered earlier keeps its place; this one fills the role when there is none. The
// object is made persistent because it replaces scenes itself and is needed again after the next
// race.
void MenuAssetsLoaderManager::OnCreate() {
    ServiceLocator::Register<MenuAssetsLoaderManager>(*this);
    if (!ServiceLocator::ContainsInstanceOf<MenuLoader>()) ServiceLocator::RegisterAs<MenuLoader>(*this);
    GetObject().MakePersistent();
}

Task<> MenuAssetsLoaderManager::LoadMenuScene(bool isLoadFromRace) {
    // This path returns before OpenMenu, so a tool scene gets neither the memory release nor the
    // login.
    if (toolScene && !isLoadFromRace) {
        co_await Scenes::Load(toolSceneName, toolScene);
        co_return;
    }
    co_await Scenes::Load(MENU_SCENE, BuildMenuScene);
    OpenMenu(isLoadFromRace);
}

Task<> MenuAssetsLoaderManager::LoadMenuSceneInsteadOfToolScene() {
    // Without this, LoadMenuScene(false) would take the tool branch again. The template stays
    // empty, so later calls bring the menu too.
    toolScene = {};
    return LoadMenuScene(false);
}

void MenuAssetsLoaderManager::OpenMenu(bool isLoadFromRace) {
    AddressableManager::ReleaseMemory();
    if (isLoadFromRace) {
        OpenScreenAfterRace();
    } else {
        // The task is not awaited: LoadMenuScene may finish while the player is still signing in.
        LoginAndStartClient();
    }
}

Task<> MenuAssetsLoaderManager::LoginAndStartClient() {
    // The inner await gives the opened screen, the outer one lasts until it is hidden. SetAdsInfo
    // comes after both because it reads the key of the player's wallet.
    co_await TandorScreenManager::WaitUntilHidden(co_await TandorScreenManager::OpenAsync<LoginScreen>());
    ServiceLocator::TryOnService<PhotonRegionsHandler>([](auto regions) { regions->StartClient(); });
    SetAdsInfo();
}

void MenuAssetsLoaderManager::SetAdsInfo() {
    Attribution::SetGlobalProperty("wallet", CustodialWalletServicesManager::CustodialWallet()->PubKey());
}

void MenuAssetsLoaderManager::UnloadMenuAssets() {
    TandorScreenManager::CloseAll(/*instantly=*/true, /*cleanQueue=*/true);
}

}  // namespace tandor
