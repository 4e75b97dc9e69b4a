/*
 * Shows the token balance and switches between three looks: the amount, the refresh button under
 * the pointer, and the loading bar during an update. CallUpdateTokenBalances starts an update, and
 * the backend's OnTokenBalancesUpdated event ends it through the handler. Matchmaking events lock
 * the buy and refresh buttons while the player is queued. Subscriptions last from OnEnable to
 * OnDisable.
 */
#include "client/lobby/navigation/top_coin_layout_ui.h"

#include "client/accounts/store/shop_tabs.h"
#include "client/accounts_view/shop/shop_screen_utils.h"
#include "client/app/account/custodial_wallet.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

/// A balance of no more than this may simply not have been loaded yet.
constexpr float LEAST_KNOWN_BALANCE = 0.01f;

float Balance() {
    return CustodialWalletServicesManager::CustodialWallet()->GlimsBalance();
}

}  // namespace

void TopCoinLayoutUI::OnEnable() {
    ServiceLocator::Get<BEServicesManager>()->OnTokenBalancesUpdated.Subscribe(
        *this, &TopCoinLayoutUI::OnTokenBalancesUpdatedHandler);
    if (const auto matchmaking = ServiceLocator::TryGet<MatchmakingService>()) {
        matchmaking->EventSuccessfullyQueued.Subscribe(*this, &TopCoinLayoutUI::DisableBuyButton);
        // A lambda picks the overload without arguments, as EnableBuyButton also has one that
        // takes the error text.
        matchmaking->EventQueueCancelled.Subscribe(*this, [this] { EnableBuyButton(); });
        matchmaking->EventMatchmakingError.Subscribe(*this,
                                                     [this](const std::string& error) { EnableBuyButton(error); });
    }

    // Has to come before the check below, because it hides the loading bar and writes the amount.
    // A balance of 0 is therefore written first, then blanked and replaced by the loading bar,
    // while 5 returns early and stays visible.
    OnTokenBalancesUpdatedHandler();
    if (Balance() > LEAST_KNOWN_BALANCE) return;
    tokenAmountText->SetText("");
    loadingBar->SetActive(true);
}

void TopCoinLayoutUI::OnDisable() {
    if (const auto backend = ServiceLocator::TryGet<BEServicesManager>())
        backend->OnTokenBalancesUpdated.Unsubscribe(*this);
    if (const auto matchmaking = ServiceLocator::TryGet<MatchmakingService>()) {
        matchmaking->EventSuccessfullyQueued.Unsubscribe(*this);
        matchmaking->EventQueueCancelled.Unsubscribe(*this);
        matchmaking->EventMatchmakingError.Unsubscribe(*this);
    }
    // With the subscriptions gone, the end of a queue would go unnoticed, so the buttons are
    // unlocked now.
    EnableBuyButton();
}

Task<> TopCoinLayoutUI::CallUpdateTokenBalances() {
    loadingBar->SetActive(true);
    tokenAmountText->SetActive(false);
    refreshButton->SetActive(false);
    // Makes OfferRefresh ignore the pointer, which would otherwise bring back the label or the
    // refresh button beside the loading bar. This method does not undo any of it;
    // OnTokenBalancesUpdatedHandler does.
    _isUpdateBalancing = true;
    co_await ServiceLocator::Get<BEServicesManager>()->UpdateTokenBalances();
}

void TopCoinLayoutUI::OnBuyCoinsPressed() {
    ShopScreenUtils::Open(ShopTabs::Shop);
}

void TopCoinLayoutUI::ToggleBuyButton(bool enable) {
    buyButton->SetInteractable(enable);
    refreshButton->SetInteractable(enable);
}

void TopCoinLayoutUI::OnTokenBalancesUpdatedHandler() {
    tokenAmountText->SetText(Format("{0:0.##}", Balance()));
    loadingBar->SetActive(false);
    // Cleared before OfferRefresh, which would otherwise return at once and leave the amount
    // hidden.
    _isUpdateBalancing = false;
    OfferRefresh(false);
}

void TopCoinLayoutUI::OfferRefresh(bool offer) {
    if (_isUpdateBalancing) return;

    refreshButton->SetActive(offer);
    tokenAmountText->SetActive(!offer);
}

}  // namespace tandor
