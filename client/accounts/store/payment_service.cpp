/*
 * Takes a store purchase from the player's order to the backend's receipt, and picks up purchases
 * that the store delivers without one. Buy queues a Purchase, starts the store's flow and waits;
 * the store then calls ProcessPurchase or OnPurchaseFailed, which find the queued record by its
 * SKU. Complete sends the receipt to the backend and settles the record, which lets Buy return. A
 * delivery with no queued record goes to ProcessUncompletedPurchase. InitializePurchasing comes
 * first, and Buy gives nothing until OnInitialized has supplied the controller.
 */
#include "client/accounts/store/payment_service.h"

#include <algorithm>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/rest_api_settings.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/transport/base_rest_api.h"
#include "platform/base/log.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

/// The store's own record of where a purchase was made.
struct StoreReceipt {
    std::string Store;
};
// The description lets the JSON code find the field by name, so the member's spelling has to match
// the key in the receipt.
BOOST_DESCRIBE_STRUCT(StoreReceipt, (), (Store))

struct CompletePurchaseRequest {
    std::string playerId;
    std::string serverSku;
    std::string receipt;
};
BOOST_DESCRIBE_STRUCT(CompletePurchaseRequest, (), (playerId, serverSku, receipt))

struct CompletedPurchase {
    std::string receiptId;
};
BOOST_DESCRIBE_STRUCT(CompletedPurchase, (), (receiptId))

bool IsFromAppleStore(const StoreProduct& product) {
    try {
        return ReadJson<StoreReceipt>(product.receipt).Store == PaymentService::APPLE_STORE;
    } catch (const std::exception&) {
        // A receipt that is empty, is not JSON or has another form counts as coming from some
        // other store.
        return false;
    }
}

}  // namespace

void PaymentService::OnCreate() {
    GetObject().MakePersistent();
}

std::string PaymentService::NameOf(PurchaseFailureReason reason) {
    return std::string(EnumName(reason));
}

void PaymentService::InitializePurchasing(Ref<BEServicesManager> beServicesManager,
                                          Ref<InternetChecker> internetChecker,
                                          std::shared_ptr<IShopProductsProvider> products,
                                          std::shared_ptr<IStoreKit> store) {
    // The members are set before the store is started, because the store is given this object as
    // its listener and the callbacks use them.
    _beServicesManager = beServicesManager;
    _internetChecker = internetChecker;
    _productsProvider = std::move(products);
    _store = std::move(store);

    // Starting from an empty list keeps a repeated call from registering the same SKUs twice.
    _skus.clear();
    for (const ShopItemData& item : _productsProvider->GetAvailableProducts()) _skus.push_back(item.Sku);
    // Purchases are tagged with the account at each purchase, as the store kit is started before anyone signs in.
    _store->Initialize(_skus, *this, *this);
}

void PaymentService::OnInitialized(IStoreController& controller, IGooglePlayStoreExtension* googlePlay,
                                   IAppleExtensions* apple) {
    Log::Info("In-App Purchasing successfully initialized");
    _controller = &controller;
    _googlePlay = googlePlay;
    _apple = apple;
    if (_apple) _apple->RegisterPurchaseDeferredListener({*this, &PaymentService::OnDeferredPurchase});
}

void PaymentService::OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) {
    const std::string name(EnumName(reason));
    Log::Info("Purchasing failed to initialize. Reason: {0}.{1}", name,
              message ? " More details: " + *message : std::string());
    StoreInitializationFailed.Raise(name + ", More details: " + message.value_or(""));
}

Task<std::shared_ptr<Purchase>> PaymentService::Buy(ShopItemData shopItem) {
    if (!_controller) {
        Log::Error("Store is not initialized, or was initialized with error");
        co_return nullptr;
    }
    auto purchase = std::make_shared<Purchase>(Purchase{.Sku = shopItem.Sku, .ProductId = shopItem.ServerSku});
    // The record is queued before the store is asked, so that a callback can already find it by
    // SKU.
    _pendingPurchases.push_back(purchase);
    // The buyer's public key travels with the purchase. If it has to be restored later,
    // ProcessUncompletedPurchase waits until the wallet with this same key is signed in.
    _controller->InitiatePurchase(shopItem.Sku, CustodialWalletServicesManager::CustodialWallet()->PubKey());
    // The lambda holds its own reference, so the record outlives its removal from the queue.
    // Either Complete or OnPurchaseFailed sets the flag.
    co_await WaitUntil([purchase] { return purchase->IsCompleted; });
    co_return purchase;
}

std::optional<ProductMetadata> PaymentService::GetProductMetadata(const std::string& productId) const {
    if (!IsInitialized()) return std::nullopt;
    const std::optional<StoreProduct> product = _controller->WithId(productId);
    return product ? std::optional(product->metadata) : std::nullopt;
}

// Every path answers Pending, which keeps the purchase open at the store while the backend's work
// goes on; closing it is left to Complete.
PurchaseProcessingResult PaymentService::ProcessPurchase(const StoreProduct& product) {
    LogProduct(product);
    // A deferred purchase is not yet paid for, so nothing is sent to the backend and its queued
    // record stays as it is.
    if (_googlePlay && _googlePlay->IsPurchasedProductDeferred(product)) {
        Log::Info("product. IsPurchasedProductDeferred");
        return PurchaseProcessingResult::Pending;
    }
    if (std::ranges::find(_inCompletion, product.transactionId) != _inCompletion.end())
        return PurchaseProcessingResult::Pending;

    // A queued record with this SKU means that Buy is waiting for it in this session. Without one,
    // the delivery is treated as left over from an earlier session.
    const auto pending = std::ranges::find(_pendingPurchases, product.definitionId, &Purchase::Sku);
    if (pending != _pendingPurchases.end()) {
        CompletePendingPurchase(*pending, product);
    } else {
        ProcessUncompletedPurchase(product);
    }
    return PurchaseProcessingResult::Pending;
}

Task<> PaymentService::CompletePendingPurchase(std::shared_ptr<Purchase> purchase, StoreProduct product) {
    co_await Complete(purchase, product, true);
    std::erase(_pendingPurchases, purchase);
}

// Shared by watched and restored purchases, which differ here in whether the player is told about
// a wait for the connection. The transaction stays marked from before that wait until the backend
// has answered, so ProcessPurchase ignores repeated deliveries meanwhile.
Task<> PaymentService::Complete(std::shared_ptr<Purchase> purchase, StoreProduct product, bool showFeedbackScreen) {
    _inCompletion.push_back(product.transactionId);
    co_await WaitingForInternetConnection(showFeedbackScreen);

    const CompletePurchaseRequest request{CustodialWalletServicesManager::CustodialWallet()->PlayfabId(),
                                          purchase->ProductId, product.receipt};
    auto reply = co_await BaseRestAPI::Request<CompletedPurchase>(
        RestApitSettingsScriptableObject::Get().completePurchaseEndPoint, WriteJson(request));
    reply.RequireData();
    // A reply without a receipt id counts as a failure even if the request succeeded, since there
    // would be no pod to open.
    if (reply.Succeeded() && !reply.data->receiptId.empty()) {
        // The receipt id is stored before the record is completed, so whoever waits on IsCompleted
        // finds it in place.
        purchase->SetPodReceiptId(reply.data->receiptId);
        purchase->Complete(true, {});
    } else {
        // A delivered reply gives the backend's own description as the reason; otherwise the
        // reason is the network error.
        purchase->Complete(false, reply.delivered ? reply.description : reply.NetworkError());
    }
    std::erase(_inCompletion, product.transactionId);

    // Confirming ends the purchase at the store, so it has to follow the backend's success. After
    // a failure the purchase stays open and can be delivered again.
    if (purchase->IsSuccessful && IsFromAppleStore(product) && _controller)
        _controller->ConfirmPendingPurchase(product);
}

// Returns at once, with no message, when the first check succeeds. Otherwise it checks again after
// each delay with no limit on the tries, so a purchase waits as long as the device is offline.
Task<> PaymentService::WaitingForInternetConnection(bool showFeedbackScreen) {
    if (co_await _internetChecker->IsConnected()) co_return;
    if (showFeedbackScreen) ShowPreloader("Waiting for internet connection\u2026");
    co_await TandorAwaiter::DelayAsync(1);
    while (!co_await _internetChecker->IsConnected()) {
        co_await TandorAwaiter::DelayAsync(1);
        Log::Info("Waiting for internet connection...");
    }
}

void PaymentService::OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure) {
    Log::Info("Purchase failed - Product: '" + product.definitionId + "'," +
              Format(" Purchase failure reason: {0},", NameOf(failure.reason)) +
              " Purchase failure details: " + failure.message);
    Log::Info("Purchase failed - Product: '{0}', PurchaseFailureReason: {1}", product.definitionId,
              NameOf(failure.reason));
    const auto pending = std::ranges::find(_pendingPurchases, product.definitionId, &Purchase::Sku);
    if (pending == _pendingPurchases.end()) {
        Log::Error("OnPurchaseFailed on " + product.definitionId + " not found in _pendingPurchases");
        return;
    }
    // The pointer is copied out first, because erasing the entry invalidates the iterator.
    // Completing the record then wakes Buy, with the reason's name as the failure text.
    const std::shared_ptr<Purchase> purchase = *pending;
    _pendingPurchases.erase(pending);
    purchase->Complete(false, NameOf(failure.reason));
}

void PaymentService::OnDeferredPurchase(const StoreProduct& product) {
    Log::Error("Purchase of " + product.definitionId + " is deferred");
}

void PaymentService::LogProduct(const StoreProduct& product) {
    Log::Debug(
        "Product: receipt present = {0}\n definition: id = {1}, enabled = {2}, type = Consumable\n metadata: "
        "title = {3}, description = {4}, price = {5}, price text = {6}, currency = {7}\n transaction id = {8}, "
        "available = {9}",
        !product.receipt.empty(), product.definitionId, product.availableToPurchase, product.metadata.localizedTitle,
        product.metadata.localizedDescription, product.metadata.localizedPrice, product.metadata.localizedPriceString,
        product.metadata.isoCurrencyCode, product.transactionId, product.availableToPurchase);
}

}  // namespace tandor
