#pragma once

#include <string>

#include "client/app/content/menu_loader.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// Brings the player into the menu scene, after start-up and after every race, and decides which screen comes first.
class MenuAssetsLoaderManager : public Component, public MenuLoader {
public:
    /// A developer's tool scene that the start loads in place of the menu; none while `toolScene` is empty. The return
    /// from a race still brings the menu.
    std::string toolSceneName;
    Template toolScene;

    Task<> LoadMenuScene(bool isLoadFromRace) override;
    Task<> LoadMenuSceneInsteadOfToolScene() override;
    void OpenMenu(bool isLoadFromRace);

    /// Ends when the player has signed in.
    static Task<> LoginAndStartClient();
    static void SetAdsInfo();

    void UnloadMenuAssets() override;

protected:
    void OnCreate() override;
};

}  // namespace tandor
