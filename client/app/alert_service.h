#pragma once

#include <string>

#include "platform/base/callback.h"

namespace tandor {

/// The icon of an error popup. `Default` shows the error's.
enum class IconStates { Default, Error, Warning, Info };

/// How the client tells the player of trouble without knowing the screens: with the banner that hides by itself, or
/// with an error popup. The screens' `GlobalAlertController` answers it, through `ServiceLocator`.
class AlertService {
public:
    /// Each call starts a timer of its own, so an earlier one may hide a later message.
    virtual void Show(std::string alertString) = 0;
    virtual void Hide() = 0;
    virtual void ShowInstant(std::string alertString) = 0;
    virtual void HideInstant() = 0;

    /// Both take the place of any error popup that is open, and offer "Continue".
    virtual void ShowPopup(std::string title, std::string message, Callback<> onClick, IconStates iconStates) = 0;
    virtual void ShowPopupWithAutoHide(std::string title, std::string message, Callback<> onHide,
                                       IconStates iconStates) = 0;
    /// The short error popup: "Oops", the message and "Close". It opens over any that is open.
    virtual void ShowErrorPopup(std::string message) = 0;

protected:
    ~AlertService() = default;
};

}  // namespace tandor
