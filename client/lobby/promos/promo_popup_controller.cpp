/*
 * Decides whether to announce the tournament promotion and records that it did. TryShow requires a
 * configuration, a current time within its period and an unset flag in the preferences, then
 * queues the popup and sets the flag.
 */
#include "client/lobby/promos/promo_popup_controller.h"

#include <cstdint>

#include "client/app/remote_config/remote_configs.h"
#include "client/app/time/time_service.h"
#include "client/lobby/promos/promo_popups.h"
#include "client/screens/framework/screen_type_id.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {

void PromoPopupController::TryShow() const {
    const auto config = RemoteConfigs::TryGet<TournamentPromoPopupConfig>();
    // The null check comes first because the next test dereferences the configuration.
    if (!config || !IsPromoActive(*config) || WasPopupShownBefore()) return;

    ShowPopup(*config);
    // Set once the popup is queued, without waiting for it to appear.
    MarkPopupAsShown();
}

bool PromoPopupController::WasPopupShownBefore() {
    return Preferences::GetInt(PopupShownKey) == 1;
}

void PromoPopupController::ShowPopup(const TournamentPromoPopupConfig& config) {
    TandorScreenManager::Enqueue<TournamentPromoPopup>(
        TournamentPromoPopupContext{config.Title, config.Description, config.PrizePoolDescription},
        TandorScreenManager::Home());
}

void PromoPopupController::MarkPopupAsShown() {
    Preferences::SetInt(PopupShownKey, 1);
    Preferences::Save();
}

bool PromoPopupController::IsPromoActive(const TournamentPromoPopupConfig& config) {
    const std::int64_t now = TimeService::NowLong();
    // Both ends count: for a period from 100 to 200, the times 100 and 200 are active and 201 is
    // not.
    return config.FromUtc.UnixSeconds() <= now && now <= config.ToUtc.UnixSeconds();
}

}  // namespace tandor
