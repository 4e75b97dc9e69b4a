#pragma once

#include "client/race_view/hud/gameplay_ui_canvas_manager.h"

namespace tandor {

/// Chooses the race's HUD and starts it. The phone's serves every platform; the browser's stays hidden and unstarted.
class HUDLoader : public Component {
public:
    Ref<GameplayUICanvasManager> mobile;
    Ref<GameplayUICanvasManager> webGl;

protected:
    void OnCreate() override {
        mobile->SetActive(true);
        webGl->SetActive(false);
        mobile->Init();
    }
};

/// Builds the HUD and its loader in a race scene.
void AddHud(Object& scene);

}  // namespace tandor
