#pragma once

#include "client/race_view/hud/gameplay_ui_canvas_manager.h"

namespace tandor {

/// Shows the race's HUD, the phone's on every platform, and starts it.
class HUDLoader : public Component {
public:
    Ref<GameplayUICanvasManager> mobile;

protected:
    void OnCreate() override {
        mobile->SetActive(true);
        mobile->Init();
    }
};

/// Builds the HUD and its loader in a race scene.
void AddHud(Object& scene);

}  // namespace tandor
