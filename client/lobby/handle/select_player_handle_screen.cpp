/*
 * Asks the backend for a proposed handle, shows it, and lets the player accept it or ask for
 * another. Both requests are coroutines that resume after a wait, so each checks IsAlive before it
 * touches the widgets again.
 */
#include "client/lobby/handle/select_player_handle_screen.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/lobby/how_to_play/ftue_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

void ShowError(const std::string& message) {
    ServiceLocator::Get<AlertService>()->Show("An error occurred: " + message);
}

}  // namespace

void SelectPlayerHandleScreen::OnCreate() {
    BaseScreen::OnCreate();
    _beServices = ServiceLocator::Get<BEServicesManager>();
}

Task<> SelectPlayerHandleScreen::GeneratePlayerHandle() {
    ShowLoading(true);
    const auto response = co_await _beServices->GeneratePlayerHandle();
    if (!IsAlive()) co_return;

    ShowLoading(false);
    // The name is read from the custodial wallet, not from the response, and this happens before
    // the result is checked.
    playerHandleText->SetLiteralText(CustodialWalletServicesManager::CustodialWallet()->PlayerHandle());
    if (response.Success) co_return;

    ShowError(response.Message);
    SwitchToHome();
}

Task<> SelectPlayerHandleScreen::AcceptPlayerHandleAsync() {
    // Both go off before the request starts, so that no second acceptance or new proposal can be
    // sent meanwhile. ShowLoading reads this button's state too.
    updatePlayerHandleButton->SetInteractable(false);
    acceptPlayerHandle->SetInteractable(false);
    const auto response = co_await _beServices->AcceptPlayerHandle();
    // Comes before the IsAlive check because the alert belongs to a service, so the error is
    // reported even when the screen has gone.
    if (!response.Success) ShowError(response.Message);
    if (!IsAlive()) co_return;

    acceptPlayerHandle->SetInteractable(true);
    SwitchToHome();
    TandorScreenManager::Open<FTUEScreen>();
}

void SelectPlayerHandleScreen::ShowLoading(bool loading) {
    playerHandleText->SetActive(!loading);
    loadingIndicator->SetActive(loading);

    // The backend commits its latest proposal, so that must be the one on show. An acceptance keeps both buttons off.
    acceptPlayerHandle->SetInteractable(!loading && updatePlayerHandleButton->Interactable());
}

}  // namespace tandor
