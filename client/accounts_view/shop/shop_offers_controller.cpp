/*
 * Decides when to queue the first-time offer, using two flags. One is set when a race ends and
 * lives in memory, so it starts false in each run; the other is stored in the preferences and
 * outlasts the run. TryShow needs the first set, the second unset and the remote config enabled.
 */
#include "client/accounts_view/shop/shop_offers_controller.h"

#include "client/accounts_view/shop/first_time_offer_popup.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/race/race_dispatcher.h"
#include "client/screens/events/screen_events.h"
#include "client/screens/framework/screen_type_id.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/storage/preferences.h"
#include "simulation/model/events.h"

namespace tandor {

ShopOffersController::ShopOffersController() {
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &ShopOffersController::OnRaceEnded);
    _subscriptions.Add(
        EventStreams::UserInterface().Subscribe<ScreenOpeningEvent>(*this, &ShopOffersController::OnScreenOpening));
}

void ShopOffersController::OnRaceEnded(const sim::EventRaceEnded&) {
    _wasAnyRaceCompleted = true;
}

void ShopOffersController::OnScreenOpening(const ScreenOpeningEvent& event) const {
    // The event arrives for other screens too, and those must not mark the offer as shown.
    if (event.ScreenData.Id != ScreenTypeProvider::Get<FirstTimeOfferPopup>()) return;
    // Written when the popup opens, not when it is queued, so an offer that was queued but never
    // opened can be made again.
    Preferences::SetInt(FIRST_TIME_OFFER_SHOWN_KEY, 1);
    Preferences::Save();
}

void ShopOffersController::TryShow() const {
    if (!RemoteConfigs::IsEnabled<FirstTimeOfferConfig>() || !_wasAnyRaceCompleted ||
        Preferences::GetInt(FIRST_TIME_OFFER_SHOWN_KEY) == 1)
        return;
    TandorScreenManager::Enqueue<FirstTimeOfferPopup>(TandorScreenManager::Home());
}

void ShopOffersController::Dispose() {
    // The race subscription is not held in _subscriptions, so it is removed separately.
    RaceDispatcher().UnsubscribeEvents(*this);
    _subscriptions.Dispose();
}

}  // namespace tandor
