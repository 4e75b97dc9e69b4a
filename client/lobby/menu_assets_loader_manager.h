#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Brings the player into the menu scene, after start-up and after every race.
class MenuAssetsLoaderManager : public Component {
public:
    static constexpr const char* MENU_SCENE = "Menu";

    Task<> LoadMenuScene(bool isLoadFromRace);

protected:
    void OnCreate() override;
};

}  // namespace tandor
