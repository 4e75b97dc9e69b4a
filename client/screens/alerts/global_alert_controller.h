#pragma once

#include <string>

#include "client/screens/alerts/icon_states.h"
#include "platform/engine/objects/component.h"

namespace tandor {

class GlobalAlert;

/// Tells the player of trouble from anywhere: with the banner that hides by itself, or with an error popup.
class GlobalAlertController : public Component {
public:
    Ref<GlobalAlert> globalAlert;
    /// Seconds.
    float timeToHideAlert = 5;
    /// How long the popup of `ShowPopupWithAutoHide` stays, in seconds.
    static constexpr int AUTO_HIDE_SECONDS = 10;

    /// Empty before one was created.
    static Ref<GlobalAlertController> Instance();

    /// Each call starts a timer of its own, so an earlier one may hide a later message.
    void Show(std::string alertString);
    void Hide();
    void ShowInstant(std::string alertString);
    void HideInstant();

    /// Both take the place of any error popup that is open, and offer "Continue".
    void ShowPopup(std::string title, std::string message, Callback<> onClick, IconStates iconStates);
    void ShowPopupWithAutoHide(std::string title, std::string message, Callback<> onHide, IconStates iconStates);

protected:
    void OnCreate() override;
};

void BuildLayout(GlobalAlertController& controller);

}  // namespace tandor
