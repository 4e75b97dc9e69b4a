#pragma once

#include "client/app/remote_config/remote_config_records.h"

namespace tandor {

/// Announces the promotion of the remote configuration, once in an installation.
class PromoPopupController {
public:
    static constexpr const char* PopupShownKey = "PromoPopupShown";

    void TryShow() const;
    static bool IsPromoActive(const TournamentPromoPopupConfig& config);

    /// One flag for every promotion.
    static bool WasPopupShownBefore();
    /// Queued over the lobby, so that it shows once the lobby is on top.
    static void ShowPopup(const TournamentPromoPopupConfig& config);
    static void MarkPopupAsShown();
};

}  // namespace tandor
