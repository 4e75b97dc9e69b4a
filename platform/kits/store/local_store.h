#pragma once

#include <functional>

#include "platform/kits/local_service.h"
#include "platform/kits/store/store_kit.h"

namespace tandor {

BOOST_DEFINE_ENUM_CLASS(StoreStyle, GooglePlay, AppleAppStore)

/// What the local store asks the player before it takes their money.
struct StoreQuestion {
    StoreStyle style = StoreStyle::GooglePlay;
    std::string sku;
    ProductMetadata metadata;
};

/// The player's answer: pay, back out, have the payment refused, or pay later outside the game.
BOOST_DEFINE_ENUM_CLASS(StoreAnswer, Buy, Cancel, Decline, Defer)

/// A store on a local server, in the style of either app store. Its transactions live on the server, so an open one is
/// delivered again however the game ended, and a deferred one as soon as it is paid.
class LocalStore final : public Tracked,
                         public IStoreKit,
                         public IStoreController,
                         public IGooglePlayStoreExtension,
                         public IAppleExtensions {
public:
    using Consent = std::function<Task<StoreAnswer>(StoreQuestion)>;

    /// The style of the stores made after this call, in this run.
    static void UseStyle(StoreStyle style);
    static StoreStyle Style();

    LocalStore(std::string url, std::string deviceId, Consent consent)
        : _service(std::move(url)), _deviceId(std::move(deviceId)), _consent(std::move(consent)), _style(Style()) {}

    void Initialize(std::vector<std::string> skus, Tracked& owner, IStoreListener& listener) override;

    std::vector<StoreProduct> Products() const override { return _products; }
    std::optional<StoreProduct> WithId(const std::string& sku) const override;
    void InitiatePurchase(const std::string& sku, const std::string& accountTag) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    bool IsPurchasedProductDeferred(const StoreProduct& product) const override;
    void RegisterPurchaseDeferredListener(Callback<const StoreProduct&> listener) override {
        _deferredListener = std::move(listener);
    }

private:
    Task<> Start(std::vector<std::string> skus);
    Task<> Buy(std::string sku, std::string accountTag);
    Task<> Confirm(std::string transactionId);
    /// A real store calls back once a deferred purchase is paid; this one asks its server now and then.
    void WatchDeferred(std::string transactionId);
    Task<> PollDeferred();
    void Deliver(const Json& transaction);
    void Fail(const std::string& sku, PurchaseFailureReason reason, std::string message);
    StoreProduct ProductOf(const Json& transaction) const;
    IStoreListener* Listener() const { return _owner ? _listener : nullptr; }

    LocalService _service;
    std::string _deviceId;
    Consent _consent;
    StoreStyle _style;
    Ref<Tracked> _owner;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    /// Transactions that the player has deferred and not yet paid.
    std::vector<std::string> _deferred;
    bool _pollingDeferred = false;
    Callback<const StoreProduct&> _deferredListener;
};

}  // namespace tandor
