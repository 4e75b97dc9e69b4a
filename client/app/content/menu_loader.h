#pragma once

#include "platform/base/task.h"

namespace tandor {

/// What the race and the tools need of the loader of the menu, without knowing the screens that it opens. The
/// start-up's `MenuAssetsLoaderManager` answers it, through `ServiceLocator`.
class MenuLoader {
public:
    static constexpr const char* MENU_SCENE = "Menu";

    virtual Task<> LoadMenuScene(bool isLoadFromRace) = 0;

    /// For a developer's tool scene that the start loaded in place of the menu: loads the menu, and then the sign-in,
    /// as the start does without one.
    virtual Task<> LoadMenuSceneInsteadOfToolScene() = 0;

    /// For when the race scene has been activated: destroys every screen at once, without its hide hooks.
    virtual void UnloadMenuAssets() = 0;

protected:
    ~MenuLoader() = default;
};

}  // namespace tandor
