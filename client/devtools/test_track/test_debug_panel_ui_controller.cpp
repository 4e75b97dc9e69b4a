#include "client/app/service_locator.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/devtools/test_track/test_track_ui_controller.h"
#include "client/race_view/spectator/test_track_camera_controller.h"

namespace tandor {

// The services must be registered by the time the panel starts; a missing one is a fault of the scene.
void TestDebugPanelUIController::OnStart() {
    const Ref<TestTrackCameraController> camera = ServiceLocator::Get<TestTrackCameraController>();
    const Ref<DebugMenu> menu = ServiceLocator::Get<DebugMenu>();
    CreateDebugOption("View Next Bot", [camera] { camera->NextBot(); });
    CreateDebugOption("Pause Bots", [menu] { menu->StopBots(); });
    CreateDebugOption("Empty Pulses", [menu] { menu->SetPulseToZero(); });
    CreateDebugOption("Fill Pulses", [menu] { menu->SetPulseToFull(); });
}

}  // namespace tandor
