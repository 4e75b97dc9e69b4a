/*
 * Creates the screen manager with its catalogue and, as a separate step, publishes it through the
 * service locator.
 */
#include "client/startup/screen_services.h"

#include "client/app/service_locator.h"
#include "client/screens/tandor_screen_manager.h"
#include "client/startup/screen_catalogue.h"
#include "platform/base/text.h"

namespace tandor {

Ref<TandorScreenManager> AddScreenManager(Object& scene) {
    const auto screenManager = scene.AddChild(ClassName(typeid(TandorScreenManager)))->Add<TandorScreenManager>();
    screenManager->mobileScreens = MakeScreenCatalogue();
    return screenManager;
}

void RegisterScreenManager(Ref<TandorScreenManager> screenManager) {
    if (!screenManager) return;
    // Initialized before it is registered, so that whoever finds it through the locator gets one
    // that is ready.
    screenManager->Initialize();
    ServiceLocator::Register(screenManager);
}

}  // namespace tandor
