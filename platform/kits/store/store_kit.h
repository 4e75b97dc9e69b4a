#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/describe.h"
#include "platform/base/ref.h"
#include "platform/base/task.h"

// The app stores' purchasing kit: consumable products by SKU, purchases that stay open until they are confirmed, and
// each store's own extension.
namespace tandor {

BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseProcessingResult, Complete, Pending)

/// What the store says of a product, in the player's own currency.
struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

/// A product, and when a purchase of it is delivered, that purchase.
struct StoreProduct {
    /// The SKU.
    std::string definitionId;
    bool availableToPurchase = false;
    ProductMetadata metadata;

    /// Empty unless a purchase is delivered. The receipt is proof of payment: never log it.
    std::string transactionId;
    std::string receipt;
    /// The account that the purchase was tagged with when it was made.
    std::string accountTag;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// Starts purchases and closes them.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> WithId(const std::string& sku) const = 0;
    /// Tagged with the account that is given at that moment.
    virtual void InitiatePurchase(const std::string& sku, const std::string& accountTag) = 0;
    /// Closes the purchase at the store, so that it is never delivered again.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

/// What only the Google Play store has.
class IGooglePlayStoreExtension {
public:
    virtual ~IGooglePlayStoreExtension() = default;

    /// Paid later, outside the game; delivered again once it is.
    virtual bool IsPurchasedProductDeferred(const StoreProduct& product) const = 0;
};

/// What only the Apple App Store has.
class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;

    virtual void RegisterPurchaseDeferredListener(Callback<const StoreProduct&> listener) = 0;
};

/// Hears the store. Every call comes on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    /// Either extension may be absent, when the store is the other one.
    virtual void OnInitialized(IStoreController& controller, IGooglePlayStoreExtension* googlePlay,
                               IAppleExtensions* apple) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) = 0;
    /// A purchase stays open unless the answer is `Complete`.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure) = 0;
};

/// The store on this device. It delivers again, at each initialisation, every purchase that is still open.
class IStoreKit {
public:
    virtual ~IStoreKit() = default;

    /// The listener is called only while `owner` lives.
    virtual void Initialize(std::vector<std::string> skus, Tracked& owner, IStoreListener& listener) = 0;
};

}  // namespace tandor
