/*
 * Assembles the spectator's menu: the databases, a backdrop, and the controller with its views as
 * children. The views are made first and then linked, through the controller's fields, the shared
 * loading screen and the debug panel's event. What needs the initial content is kept inactive
 * until that has arrived.
 */
#include "client/lobby/spectator/menu_spectator_scene.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/post_processing_manager.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "client/kit/kit.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/spectator/debug_spectate_ui_controller.h"
#include "client/lobby/spectator/landing_screen_ui.h"
#include "client/lobby/spectator/post_race_sceen.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/lobby/spectator/spectate_ui_controller.h"

namespace tandor {
namespace {

// The child object is named after the view's class. The BuildLayout overload is picked by T, so a
// type used here needs one of its own.
template <class T>
Ref<T> AddView(Object& parent) {
    const Ref<T> view = parent.AddChild(ClassName(typeid(T)))->Add<T>();
    BuildLayout(*view);
    return view;
}

}  // namespace

void BuildMenuSpectatorScene(Object& scene) {
    // The databases' pictures come with the initial content, which may still be on its way.
    Object& databases = *scene.AddChild("Databases");
    databases.AddChild("SpriteDatabaseManager")->Add<SpriteDatabaseManager>();
    databases.AddChild("UIMaterialDatabaseManager")->Add<UIMaterialDatabaseManager>();
    databases.AddChild("PostProcessingManager")->Add<PostProcessingManager>();
    const auto content = ServiceLocator::TryGet<AddressableManager>();
    if (content && !content->InitialAssetsDownloaded()) {
        // The whole group is switched off through its parent and woken by the download's event. If
        // the content is already in, or there is no AddressableManager, the group simply stays
        // active.
        databases.SetActive(false);
        content->OnInitialAssetsDownloadCompleted.Subscribe(
            databases, [object = Ref<Object>(databases)] { object->SetActive(true); });
    }
    kit::Backdrop(scene.AddChild("Background")->Add<ui::Canvas>(-1));

    // The views live under the controller, so that they outlast the scene with it.
    Object& root = *scene.AddChild("SpectateUIController");
    const Ref<SpectateUIController> controller = root.Add<SpectateUIController>();
    controller->landingScreenUI = AddView<LandingScreenUI>(root);
    controller->PreRaceContainer = AddView<PreRaceWaitingRoom>(root);

    const Ref<SpectatorRaceLoadingScreen> loading =
        root.AddChild("SpectatorRaceLoadingScreen")->Add<SpectatorRaceLoadingScreen>();
    BuildLayout(*loading);
    // Over every other view, the debug panel too.
    loading->GetObject().Get<ui::Canvas>()->sortingOrder = 4;
    // Hidden only after its layout is built, so it is complete when it is first shown.
    loading->SetActive(false);
    controller->SpectatorRaceLoadingScreen = loading;
    // The controller and the waiting room share this one loading screen, so a change made through
    // either shows in both.
    controller->PreRaceContainer->spectatorRaceLoadingScreen = loading;
    controller->PostRaceSceen = AddView<PostRaceSceen>(root);
    // The post-race view starts out of sight, as no race has been watched yet.
    controller->PostRaceSceen->HideUI();

    const Ref<DebugSpectateUIController> debug = AddView<DebugSpectateUIController>(root);
    // The debug panel calls the controller when its watch button is pressed, so the link has to be
    // made here.
    debug->SpectateUIController = controller;
    // This keeps the environment in the landing screen's version text in step with the one the
    // debug panel reports.
    debug->OnDebugSelectEnvironment.Subscribe(*controller->landingScreenUI, &LandingScreenUI::OnDebugSelectEnvironment);
}

}  // namespace tandor
