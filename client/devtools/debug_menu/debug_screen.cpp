/*
 * Switches the debug camera on the local player's bot view on and off, and shows or hides this
 * overlay with it. The overlay registers itself and then hides, so DebugMenu reaches it through
 * ServiceLocator. Until an activation has found the view, DeactivateScreen and SetFOV do nothing.
 */
#include "client/devtools/debug_menu/debug_screen.h"

#include "client/app/service_locator.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race_view/racers/player_bot_view.h"
#include "platform/base/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {

void DebugScreen::OnCreate() {
    ServiceLocator::Register<DebugScreen>(*this);
    GetObject().SetActive(false);
}

void DebugScreen::OnDestroy() {
    if (ServiceLocator::TryGet<DebugScreen>() == this) ServiceLocator::Unregister(*this);
}

void DebugScreen::ActivateScreen() {
    // A failed search is not remembered: the next activation looks again, and only a view that was
    // found ends the searching.
    if (!_playerBotView) {
        for (const Ref<PlayerBotView>& view : Scenes::FindAll<PlayerBotView>(Search::All)) {
            if (view->PlayerRef() == PlayersRefContainer::MainPlayerRef()) _playerBotView = view;
        }
    }
    // Returns before the overlay is shown, so it does not appear without a camera behind it.
    if (!_playerBotView) return Log::Error(NO_VIEW);
    _playerBotView->EnableDebugCamera();
    GetObject().SetActive(true);
}

void DebugScreen::DeactivateScreen() {
    if (!_playerBotView) return;
    _playerBotView->DisableDebugCamera();
    GetObject().SetActive(false);
}

void DebugScreen::SetFOV(int fov) {
    if (_playerBotView) _playerBotView->ChangeFOVDebugCamera(static_cast<float>(fov));
}

}  // namespace tandor
