#pragma once

#include <vector>

#include "client/accounts/i_auth_and_payment_service.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

class AnalyticsManager;

/// The first screen of the menu: it restores a saved sign-in, or lets the player choose a provider.
class LoginScreen : public UIScreen<> {
public:
    Ref<ui::Label> messageTxt;
    Ref<Object> appleButton;
    Ref<ui::Label> version;
    std::vector<Ref<Object>> objectsToHideOnIOSProd;

    void OnPhantomLoginSelected() { OnLoginMethodSelected(LoginService::Phantom); }
    void OnFirebaseLoginSelected() { OnLoginMethodSelected(LoginService::Firebase); }
    void OnFractalLoginSelected() { OnLoginMethodSelected(LoginService::Fractal); }
    void OnAppleLoginSelected() { OnLoginMethodSelected(LoginService::Apple); }

    void OnButtonPressed_Terms();
    void OnButtonPressed_Policy();

protected:
    void OnCreate() override;
    Task<> Initialize() override;

private:
    void Construct();
    void OnLoginMethodSelected(LoginService loginService);
    Task<> LoginMethodSelectedCallback(Ref<IAuthAndPaymentService> service);

    /// `OnPlayerLoggedInCallback`, for as long as the screen is there.
    SessionCallback BindSessionCallback();
    /// After a success it outlives the screen, which the next one replaces.
    Task<> OnPlayerLoggedInCallback(bool success, std::string errorMessage);
    void OnStatusUpdate(bool success, const std::string& message);
    void LoadingFeedbackClosed();

    Ref<AnalyticsManager> _analyticsManager;
};

void BuildLayout(LoginScreen& screen);

}  // namespace tandor
