/*
 * Turns button clicks into navigation: one component goes back through the screen manager, the
 * other closes the screen found among its own parents.
 */
#include "client/screens/navigation_buttons.h"

#include "client/screens/framework/screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/ui/widgets/control.h"

namespace tandor {

void BackButton::Back() {
    TandorScreenManager::Back();
}

void BackButton::OnCreate() {
    // The flag is read only here, so changing it later neither adds nor removes the subscription.
    if (subscribeAutomatically) GetObject().Get<ui::Button>()->Clicked.Subscribe(*this, &BackButton::Back);
}

void CloseScreenButton::Close() {
    GetObject().GetInParents<IScreen>()->CloseScreen();
}

void CloseScreenButton::OnCreate() {
    if (subscribeAutomatically) GetObject().Get<ui::Button>()->Clicked.Subscribe(*this, &CloseScreenButton::Close);
}

}  // namespace tandor
