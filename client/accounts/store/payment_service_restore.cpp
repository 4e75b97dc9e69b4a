#include "client/accounts/store/payment_service.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "platform/base/log.h"

namespace tandor {

// A purchase that an earlier session left open is completed once the catalogue and its buyer are back, and the pods
// are reloaded for what it brought.
Task<> PaymentService::ProcessUncompletedPurchase(StoreProduct product) {
    const std::string sku = product.definitionId;
    RestorePurchaseStarted.Raise(sku);
    Log::Info("You have unfinished purchase from the last session! Id = '" + sku +
              "'. Trying to complete transaction...");

    _inCompletion.push_back(product.transactionId);
    co_await WaitUntil([this] { return _productsProvider->AreProductsReceived(); });
    // Only the account that made the purchase receives it.
    const std::string buyer = product.accountTag;
    co_await WaitUntil([buyer] {
        const auto wallet = CustodialWalletServicesManager::CustodialWallet();
        return !wallet->PlayfabId().empty() && wallet->PubKey() == buyer;
    });
    co_await WaitingForInternetConnection(false);
    std::erase(_inCompletion, product.transactionId);

    const std::optional<ShopItemData> item = _productsProvider->FindAnyProduct(sku);
    if (!item) {
        // It stays open at the store, since it was paid for: a later catalogue may know it again.
        const std::string error = "Could not find the product among available in the shop with the specified SKU.";
        RestorePurchaseFinished.Raise(sku, false, error);
        Log::Error("Could not find the product among available in the shop with the specified SKU = '" + sku + "'.");
        co_return;
    }

    const auto purchase = std::make_shared<Purchase>(Purchase{.Sku = sku, .ProductId = item->ServerSku});
    co_await Complete(purchase, product, false);
    Log::Info("Transaction completed, IsSuccessful = {0}, Failure Reason = '{1}'.", purchase->IsSuccessful,
              purchase->FailureReason);
    RestorePurchaseFinished.Raise(sku, purchase->IsSuccessful, purchase->FailureReason);

    const bool succeeded = purchase->IsSuccessful;
    _beServicesManager->UpdateRewardReceipts({*this, [succeeded](bool, const std::string&, const auto&) {
                                                  if (const auto alerts = ServiceLocator::TryGet<AlertService>())
                                                      alerts->Show(succeeded
                                                                       ? "Payment Completed. Open your Vexel Pod now!"
                                                                       : "Something went wrong with your payment. "
                                                                         "Please try again.");
                                              }});
}

}  // namespace tandor
