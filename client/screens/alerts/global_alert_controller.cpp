/*
 * Offers the alert service to the rest of the client through the service locator, with two
 * separate outlets. The banner is driven directly and needs globalAlert to be set before this
 * component is created. The popups are opened as ErrorPopup screens, and their buttons and timeout
 * report back through the callbacks passed in.
 */
#include "client/screens/alerts/global_alert_controller.h"

#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/alerts/global_alert.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

constexpr const char* CONTINUE = "Continue";

}  // namespace

void GlobalAlertController::OnCreate() {
    // The first one serves the whole run; a later one goes quietly.
    if (ServiceLocator::TryGet<AlertService>()) {
        GetObject().Destroy();
    } else {
        ServiceLocator::Unregister(static_cast<AlertService&>(*this));
        ServiceLocator::RegisterAs<AlertService>(*this);
    }
    HideInstant();
    GetObject().MakePersistent();
}

void GlobalAlertController::Show(std::string alertString) {
    globalAlert->ShowWithAnimation(std::move(alertString));
    // The wait starts with the slide, not after it: with 5 seconds here and a slide of 0.3, the
    // banner rests in place for about 4.7.
    TandorAwaiter::WaitAndRun(*this, timeToHideAlert, {*this, &GlobalAlertController::Hide});
}

void GlobalAlertController::Hide() {
    globalAlert->HideWithAnimation();
}

void GlobalAlertController::ShowInstant(std::string alertString) {
    // Starts no timer, unlike Show, so the banner stays until something hides it.
    globalAlert->ShowInstant(std::move(alertString));
}

void GlobalAlertController::HideInstant() {
    globalAlert->HideInstant();
}

void GlobalAlertController::ShowPopup(std::string title, std::string message, Callback<> onClick,
                                      IconStates iconStates) {
    // Closing comes first, so that the new message replaces the earlier popup.
    TandorScreenManager::Close<ErrorPopup>();
    ErrorPopup::Show(std::move(title), std::move(message), CONTINUE, std::move(onClick), iconStates);
}

void GlobalAlertController::ShowPopupWithAutoHide(std::string title, std::string message, Callback<> onHide,
                                                  IconStates iconStates) {
    TandorScreenManager::Close<ErrorPopup>();
    // The empty callback keeps the left button away. The right button and the timeout share
    // onHide, which is why it is copied and not moved.
    ErrorPopup::Show(std::move(title), std::move(message), "", Callback<>(), CONTINUE, onHide, iconStates, true,
                     AUTO_HIDE_SECONDS, onHide);
}

void GlobalAlertController::ShowErrorPopup(std::string message) {
    ErrorPopup::Show(std::move(message));
}

}  // namespace tandor
