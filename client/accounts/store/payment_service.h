#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/accounts/store/purchase.h"
#include "client/accounts/store/shop_products_provider.h"
#include "platform/base/event.h"
#include "platform/engine/objects/component.h"
#include "platform/kits/store/store_kit.h"

namespace tandor {

class BEServicesManager;
class InternetChecker;

/// The one service that talks to the app store. A purchase stays open at the store until the backend has stored its
/// pod, so a purchase that any interruption cuts short is finished at a later start, for the account that made it.
class PaymentService : public Component, public IStoreListener {
public:
    static constexpr const char* APPLE_STORE = "AppleAppStore";

    /// With the reason and the store's details.
    Event<const std::string&> StoreInitializationFailed;
    /// A purchase that an earlier session left open is being completed, with its SKU.
    Event<const std::string&> RestorePurchaseStarted;
    /// With the SKU, whether it succeeded, and why not.
    Event<const std::string&, bool, const std::string&> RestorePurchaseFinished;

    /// A purchase that the player watches waits, with this to say; the start-up shows it over the screens.
    Event<const std::string&> PurchaseWaiting;

    void InitializePurchasing(Ref<BEServicesManager> beServicesManager, Ref<InternetChecker> internetChecker,
                              std::shared_ptr<IShopProductsProvider> products, std::shared_ptr<IStoreKit> store);

    bool IsInitialized() const { return _controller && (_googlePlay || _apple); }

    /// None when the store is not ready. Completes when the purchase has ended.
    Task<std::shared_ptr<Purchase>> Buy(ShopItemData shopItem);
    std::optional<ProductMetadata> GetProductMetadata(const std::string& productId) const;
    void ShowPreloader(const std::string& message) const { PurchaseWaiting.Raise(message); }

    void OnInitialized(IStoreController& controller, IGooglePlayStoreExtension* googlePlay,
                       IAppleExtensions* apple) override;
    void OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure) override;

    /// Names of the store's failure reasons, as `Purchase::FailureReason` holds them.
    static std::string NameOf(PurchaseFailureReason reason);

protected:
    /// It lives for the whole process.
    void OnCreate() override;

private:
    Task<> CompletePendingPurchase(std::shared_ptr<Purchase> purchase, StoreProduct product);
    Task<> ProcessUncompletedPurchase(StoreProduct product);
    Task<> Complete(std::shared_ptr<Purchase> purchase, StoreProduct product, bool showFeedbackScreen);
    Task<> WaitingForInternetConnection(bool showFeedbackScreen);
    void OnDeferredPurchase(const StoreProduct& product);
    static void LogProduct(const StoreProduct& product);

    std::shared_ptr<IStoreKit> _store;
    IStoreController* _controller = nullptr;
    IGooglePlayStoreExtension* _googlePlay = nullptr;
    IAppleExtensions* _apple = nullptr;
    std::vector<std::string> _skus;
    std::vector<std::shared_ptr<Purchase>> _pendingPurchases;
    /// Transactions being completed now, so that a delivery repeated meanwhile is not completed twice.
    std::vector<std::string> _inCompletion;

    Ref<BEServicesManager> _beServicesManager;
    Ref<InternetChecker> _internetChecker;
    std::shared_ptr<IShopProductsProvider> _productsProvider;
};

}  // namespace tandor
