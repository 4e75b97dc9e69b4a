/*
 * Shows a message with one or two buttons and can close itself after a time. The Show overloads
 * funnel into the longest, which packs its arguments into a context and opens the screen;
 * Initialize then copies that context into the widgets and the stored callbacks. Answer and the
 * timer both close the screen before they invoke a callback.
 */
#include "client/screens/alerts/error_popup.h"

#include "client/app/time/tandor_awaiter.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void ErrorPopup::Show(std::string toastMessage) {
    Show("Oops", std::move(toastMessage), "Close", {}, IconStates::Warning);
}

void ErrorPopup::Show(Text title, Text description, Text rightButtonTitle, Callback<> rightButtonCallback,
                      IconStates state, bool hideOnClick) {
    // The empty left callback is what hides the left button; the empty title alone would not.
    Show(std::move(title), std::move(description), "", Callback<>(), std::move(rightButtonTitle),
         std::move(rightButtonCallback), state, hideOnClick);
}

void ErrorPopup::Show(Text title, Text description, std::string leftTitle, Callback<> onLeftClick,
                      Text rightButtonTitle, Callback<> onRightClick, IconStates state, bool hideOnClick,
                      int autoHideSeconds, Callback<> onAutoHide) {
    TandorScreenManager::Open<ErrorPopup>(ErrorPopupContext{std::move(title), std::move(description),
                                                            std::move(leftTitle), std::move(onLeftClick),
                                                            std::move(rightButtonTitle), std::move(onRightClick), state,
                                                            hideOnClick, autoHideSeconds, std::move(onAutoHide)});
}

Task<> ErrorPopup::Initialize(std::shared_ptr<ErrorPopupContext> context) {
    // A null context gives a default one. The defaults below replace only missing values, so a
    // text that was set but is empty stays empty.
    const ErrorPopupContext message = context ? *context : ErrorPopupContext();
    title->SetText(message.Title.value_or(DEFAULT_TITLE));
    description->SetText(message.Description.value_or(DEFAULT_DESCRIPTION));
    rightButtonTitle->SetText(message.RightButtonTitle.value_or(DEFAULT_CANCEL_TITLE));
    leftButtonTitle->SetText(message.LeftTitle);
    leftButton->SetActive(static_cast<bool>(message.OnLeftClick));

    _onLeftButtonClicked = message.OnLeftClick;
    _onRightButtonClicked = message.OnRightClick;
    _hideOnClick = message.HideOnClick;

    UpdateIconState(message.State);
    SetAutoHide(message.AutoHideInSeconds, message.OnAutoHide);
    return {};
}

void ErrorPopup::UpdateIconState(IconStates state) {
    // Any state other than Info and Warning shows the error icon.
    icon->overrideSprite = state == IconStates::Info      ? infoIcon
                           : state == IconStates::Warning ? warningIcon
                                                          : errorIcon;
}

void ErrorPopup::SetAutoHide(int seconds, Callback<> onAutoHide) {
    // All messages share this object, and an earlier one's timer must not close a later one.
    StopAllRoutines();
    // Checked after the stop, so a message without a timer still cancels the one before.
    if (seconds <= 0) return;

    // Takes the callback by value, because the routine runs after this call has returned.
    const auto hide = [this, onAutoHide] {
        CloseScreen();
        ActionExtenstionHelpers::TryInvoke(onAutoHide);
    };
    TandorAwaiter::WaitAndRun(*this, static_cast<float>(seconds), {*this, hide});
}

void ErrorPopup::Answer(Callback<> callback) {
    // Closing first lets the callback open a new message on this shared object without having it
    // closed again. The callback is a copy, so it survives when that message replaces the stored
    // ones.
    if (_hideOnClick) CloseScreen();
    ActionExtenstionHelpers::TryInvoke(callback);
}

}  // namespace tandor
