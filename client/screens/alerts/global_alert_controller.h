#pragma once

#include <string>

#include "client/app/alert_service.h"
#include "platform/engine/objects/component.h"

namespace tandor {

class GlobalAlert;

/// Tells the player of trouble from anywhere: with the banner that hides by itself, or with an error popup.
class GlobalAlertController : public Component, public AlertService {
public:
    Ref<GlobalAlert> globalAlert;
    /// Seconds.
    float timeToHideAlert = 5;
    /// How long the popup of `ShowPopupWithAutoHide` stays, in seconds.
    static constexpr int AUTO_HIDE_SECONDS = 10;

    void Show(std::string alertString) override;
    void Hide() override;
    void ShowInstant(std::string alertString) override;
    void HideInstant() override;
    void ShowPopup(std::string title, std::string message, Callback<> onClick, IconStates iconStates) override;
    void ShowPopupWithAutoHide(std::string title, std::string message, Callback<> onHide,
                               IconStates iconStates) override;
    void ShowErrorPopup(std::string message) override;

protected:
    void OnCreate() override;
};

void BuildLayout(GlobalAlertController& controller);

}  // namespace tandor
