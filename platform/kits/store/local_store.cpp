/*
 * Runs an in-app store against a local server: it loads the products, asks the player for consent,
 * posts purchases and hands transactions to the listener. Initialize must come first, because it
 * sets the owner and listener that every report depends on, and Start fills the product list that
 * Buy looks in. Purchases reach the listener through Deliver, whether new, left open earlier or
 * paid late. Deferred ones wait in a list that a single polling loop checks until it is empty or
 * the owner is gone.
 */
#include "platform/kits/store/local_store.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"

namespace tandor {
namespace {

RunLocal<StoreStyle> chosenStyle;

constexpr double DEFERRED_POLL_SECONDS = 3;

// A null value becomes an empty string, so callers can compare or copy optional fields without a
// check of their own.
std::string Text(const Json& json, std::string_view key) {
    const Json& value = json[key];
    return value.IsNull() ? std::string() : value.As<std::string>();
}

ProductMetadata MetadataOf(const Json& product) {
    return {.localizedPriceString = Text(product, "priceText"),
            .localizedPrice = product["price"].As<double>(),
            .isoCurrencyCode = Text(product, "currency"),
            .localizedTitle = Text(product, "title"),
            .localizedDescription = Text(product, "description")};
}

}  // namespace

void LocalStore::UseStyle(StoreStyle style) {
    *chosenStyle = style;
}

StoreStyle LocalStore::Style() {
    return *chosenStyle;
}

void LocalStore::Initialize(std::vector<std::string> skus, Tracked& owner, IStoreListener& listener) {
    // Both are set before Start, since Listener() gives null without an owner and no result would
    // be reported.
    _owner = owner;
    _listener = &listener;
    Start(std::move(skus));
}

Task<> LocalStore::Start(std::vector<std::string> skus) {
    Json offered;
    try {
        offered = co_await _service.Get("products");
    } catch (const std::exception& error) {
        if (IStoreListener* listener = Listener())
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, error.what());
        co_return;
    }
    for (const Json& product : offered["products"].Items()) {
        const std::string sku = Text(product, "sku");
        // Only requested products are kept. If a and b are requested and the server offers b and
        // c, the list holds b alone, and the absence of a is not reported.
        if (std::ranges::find(skus, sku) == skus.end()) continue;
        _products.push_back({.definitionId = sku, .availableToPurchase = true, .metadata = MetadataOf(product)});
    }
    // Asked for again after the wait, as the owner may have gone in the meantime.
    IStoreListener* listener = Listener();
    if (!listener) co_return;
    if (_products.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, std::nullopt);
        co_return;
    }
    // Called before the open transactions are fetched, so the listener has its controller before
    // the first ProcessPurchase from this method. The style decides which extension is given; the
    // other is null.
    listener->OnInitialized(*this, _style == StoreStyle::GooglePlay ? this : nullptr,
                            _style == StoreStyle::AppleAppStore ? this : nullptr);

    Json open;
    try {
        open = co_await _service.Post("transactions", Json::Object({{"deviceId", _deviceId}}));
    } catch (const std::exception& error) {
        // Initialisation has already been reported as successful, so this failure is only logged.
        // Purchases still open wait for a later initialisation.
        Log::Error("The store's open transactions cannot be read: {0}", error.what());
        co_return;
    }
    for (const Json& transaction : open["transactions"].Items()) {
        const std::string state = Text(transaction, "state");
        // Transactions in any other state are ignored.
        if (state == "open") Deliver(transaction);
        if (state == "deferred") WatchDeferred(Text(transaction, "transactionId"));
    }
}

std::optional<StoreProduct> LocalStore::WithId(const std::string& sku) const {
    const auto found = std::ranges::find(_products, sku, &StoreProduct::definitionId);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

void LocalStore::InitiatePurchase(const std::string& sku, const std::string& accountTag) {
    Buy(sku, accountTag);
}

// The strings are taken by value because the coroutine outlives the call from InitiatePurchase,
// whose references may not.
Task<> LocalStore::Buy(std::string sku, std::string accountTag) {
    const std::optional<StoreProduct> product = WithId(sku);
    if (!product) co_return Fail(sku, PurchaseFailureReason::ProductUnavailable, "The store does not sell it.");

    // Nothing is sent to the server until the player answers, so cancelling or declining leaves no
    // transaction behind.
    const StoreAnswer answer = co_await _consent({.style = _style, .sku = sku, .metadata = product->metadata});
    if (answer == StoreAnswer::Cancel) co_return Fail(sku, PurchaseFailureReason::UserCancelled, "Cancelled.");
    if (answer == StoreAnswer::Decline)
        co_return Fail(sku, PurchaseFailureReason::PaymentDeclined, "The card was declined.");

    Json transaction;
    try {
        transaction = co_await _service.Post("purchase", Json::Object({{"deviceId", _deviceId},
                                                                       {"store", EnumName(_style)},
                                                                       {"sku", sku},
                                                                       {"accountTag", accountTag},
                                                                       {"deferred", answer == StoreAnswer::Defer}}));
    } catch (const std::exception& error) {
        co_return Fail(sku, PurchaseFailureReason::Unknown, error.what());
    }
    if (answer != StoreAnswer::Defer) co_return Deliver(transaction);

    // Watched before it is delivered, so that IsPurchasedProductDeferred already answers true
    // while the listener handles it in ProcessPurchase.
    WatchDeferred(Text(transaction, "transactionId"));
    // In the Google Play style a deferred purchase goes to the listener at once, and again when
    // paid. In the Apple style only the deferred listener hears of it now, and ProcessPurchase
    // waits for payment.
    if (_style == StoreStyle::GooglePlay) co_return Deliver(transaction);
    if (_owner && _deferredListener) _deferredListener(ProductOf(transaction));
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    // A product taken from the product list has no transaction id, so there is nothing to close.
    if (!product.transactionId.empty()) Confirm(product.transactionId);
}

Task<> LocalStore::Confirm(std::string transactionId) {
    try {
        co_await _service.Post("confirm", Json::Object({{"deviceId", _deviceId}, {"transactionId", transactionId}}));
    } catch (const std::exception& error) {
        // The purchase may then still be open on the server, in which case the next initialisation
        // delivers it again.
        Log::Error("The store could not close a transaction: {0}", error.what());
    }
}

void LocalStore::WatchDeferred(std::string transactionId) {
    _deferred.push_back(std::move(transactionId));
    // The exchange starts the loop only if none is running; a further id simply joins the list
    // that the running loop reads.
    if (!std::exchange(_pollingDeferred, true)) PollDeferred();
}

Task<> LocalStore::PollDeferred() {
    while (!_deferred.empty()) {
        co_await Delay(DEFERRED_POLL_SECONDS);
        // Without an owner there is nobody to deliver to, so the polling ends.
        if (!_owner) break;
        // Those deferred while the answer is on its way are asked about next time.
        const std::vector<std::string> asked = _deferred;
        Json unfinished;
        try {
            unfinished = co_await _service.Post("transactions", Json::Object({{"deviceId", _deviceId}}));
        } catch (const std::exception& error) {
            Log::Info("The store's deferred transactions cannot be read now: {0}", error.what());
            // The list is untouched, so the same ids are asked about after another 3 seconds.
            continue;
        }
        // Starts as all that were asked about and loses those still deferred. If A, B and C were
        // asked about and the server lists A as deferred and B as open, B and C are settled: B is
        // delivered below and C is dropped.
        std::vector<std::string> settled = asked;
        for (const Json& transaction : unfinished["transactions"].Items()) {
            const std::string id = Text(transaction, "transactionId");
            if (Text(transaction, "state") == "deferred") std::erase(settled, id);
        }
        // Removed one by one, since ids added during the wait must stay. This comes before
        // delivery, so that IsPurchasedProductDeferred answers false for a purchase now paid.
        for (const std::string& id : settled) std::erase(_deferred, id);
        // Paid at last: delivered as any open purchase, no longer as a deferred one. One that the store no longer
        // lists is over.
        for (const Json& transaction : unfinished["transactions"].Items()) {
            const bool wasDeferred = std::ranges::find(settled, Text(transaction, "transactionId")) != settled.end();
            if (wasDeferred && Text(transaction, "state") == "open") Deliver(transaction);
        }
    }
    // Lets the next WatchDeferred start a new loop.
    _pollingDeferred = false;
}

bool LocalStore::IsPurchasedProductDeferred(const StoreProduct& product) const {
    return std::ranges::find(_deferred, product.transactionId) != _deferred.end();
}

void LocalStore::Deliver(const Json& transaction) {
    IStoreListener* listener = Listener();
    // An undelivered transaction is not confirmed either, so this leaves it open on the server.
    if (!listener) return;
    const StoreProduct product = ProductOf(transaction);
    // Complete closes the purchase at once. After Pending it stays open until the listener's side
    // calls ConfirmPendingPurchase.
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
}

void LocalStore::Fail(const std::string& sku, PurchaseFailureReason reason, std::string message) {
    // A SKU that the store does not know still gives a product, with only its definitionId filled
    // in.
    StoreProduct product = WithId(sku).value_or(StoreProduct{.definitionId = sku});
    if (IStoreListener* listener = Listener())
        listener->OnPurchaseFailed(product, {.productId = sku, .reason = reason, .message = std::move(message)});
}

// A transaction may name a product that is not in the list, for instance one not requested this
// time. It is still delivered with its SKU and purchase fields, but without metadata.
StoreProduct LocalStore::ProductOf(const Json& transaction) const {
    StoreProduct product =
        WithId(Text(transaction, "sku")).value_or(StoreProduct{.definitionId = Text(transaction, "sku")});
    product.transactionId = Text(transaction, "transactionId");
    product.receipt = Text(transaction, "receipt");
    product.accountTag = Text(transaction, "accountTag");
    return product;
}

}  // namespace tandor
