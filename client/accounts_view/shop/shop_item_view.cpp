/*
 * Shows one product and carries its purchase through. Initialize has to come first, because it
 * stores the item and rarity that the purchase uses. Buy starts BuyAsync, which opens the loading
 * screen, waits for the payment service and passes the result to OnPaymentCompleted; that ends in
 * a closed loading screen, an error popup or the popup that opens the pod.
 */
#include "client/accounts_view/shop/shop_item_view.h"

#include "client/accounts/store/payment_service.h"
#include "client/accounts/store/vexel_pod_type_tools.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/backend/rewards_backend.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/log.h"
#include "platform/engine/ui/layout/box.h"

namespace tandor {

void ShopItemView::OnCreate() {
    _paymentService = ServiceLocator::Get<PaymentService>();
    _analyticsManager = ServiceLocator::Get<AnalyticsManager>();
}

void ShopItemView::Initialize(ShopItemData shopItem) {
    _item = std::move(shopItem);
    _rarity = VexelPodTypeTools::FromRarityString(_item.Rarity);
    GetObject().name = _item.Sku;
    itemName->SetLiteralText(_item.Name);
    glimValue->SetLiteralText(_item.GlimsValue);
    const auto metadata = _paymentService->GetProductMetadata(_item.Sku);
    // Without metadata the button still says BUY, only with no price after it.
    price->SetLiteralText("BUY " + (metadata ? metadata->localizedPriceString : std::string()));

    // A rare tile shows no slot row, and its pod moves to the offset set for it.
    if (_rarity == VexelPodRarity::Rare) {
        if (const auto box = podImagesContainer->Get<ui::Box>()) box->position = RARE_POD_POSITION;
        slotImagesContainer->SetActive(false);
    }
    for (const Ref<RarityBasedView>& view : rarityBasedImages) view->Initialize(_rarity);
}

void ShopItemView::Buy() {
    // Returns before any analytics event is sent, so an editor run records no payment.
    if (ApplicationSettings::Get().platform == BuildPlatform::Editor) return;
    BuyAsync();
}

Task<> ShopItemView::BuyAsync() {
    _analyticsManager->OnPaymentStarted(_item);
    TandorScreenManager::Open<LoadingFeedbackScreen>(
        LoadingFeedbackScreenContext{.Message = "Proceed with your payment"}, {.replaceExisting = true});
    const std::shared_ptr<Purchase> purchase = co_await _paymentService->Buy(_item);
    // No purchase object means nothing to report: the loading screen closes and OnPaymentFinished
    // is not sent, though OnPaymentStarted was.
    if (!purchase) {
        TandorScreenManager::Close<LoadingFeedbackScreen>();
        co_return;
    }
    co_await OnPaymentCompleted(purchase);
}

Task<> ShopItemView::OnPaymentCompleted(std::shared_ptr<Purchase> purchase) {
    _analyticsManager->OnPaymentFinished(*purchase);
    // Tested before the general failure below, which would otherwise show an error to a player who
    // backed out. The reason is matched by its exact text.
    if (!purchase->IsSuccessful && purchase->FailureReason == "UserCancelled") {
        TandorScreenManager::Close<LoadingFeedbackScreen>();
        co_return;
    }
    if (!purchase->IsSuccessful) {
        ErrorPopup::Show("Purchase failed, please try again", "Error: " + purchase->FailureReason, "Close",
                         Callback<>::Unowned([] { TandorScreenManager::BackTo<ShopScreen>(); }));
        co_return;
    }

    // Awaited so that the receipts are refreshed before the popup opens with the new pod's receipt
    // id.
    co_await ServiceLocator::Get<RewardsBackend>()->UpdateReceipts();
    Log::Info("PodReceiptId = " + purchase->PodReceiptId);
    TandorScreenManager::SwitchTo<VexelPodsOpeningPopup>(
        VexelPodsOpeningPopupContext{_rarity, purchase->PodReceiptId, true, true}, SwitchMode::CloseLast);

    const auto metadata = _paymentService->GetProductMetadata(purchase->Sku);
    // The revenue event needs the currency and price from the metadata. Without them it is
    // skipped, but the popup has already been opened.
    if (!metadata) co_return;
    UAEventsHelper::SendPurchaseRevenue(metadata->isoCurrencyCode, purchase->Sku, purchase->ProductId,
                                        metadata->localizedPrice, "shop", 1, 1);
}

}  // namespace tandor
