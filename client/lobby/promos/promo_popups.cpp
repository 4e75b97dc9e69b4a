/*
 * Fills the labels of the two popups when they open, from the given context or from the backend.
 */
#include "client/lobby/promos/promo_popups.h"

#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "platform/base/text.h"
#include "platform/engine/text/rich_text.h"

namespace tandor {

Task<> TournamentPromoPopup::Initialize(std::shared_ptr<TournamentPromoPopupContext> context) {
    if (!context) return {};

    title->SetText(context->Title);
    description->SetText(context->Description);
    prizePoolText->SetText(context->PrizePool);
    return {};
}

Task<> ClaimYourGlimsPopup::Initialize() {
    // Only the amount is escaped, so markup in textToShow still works while any in the amount
    // appears as plain text.
    glimsText->SetText(
        Format(textToShow, EscapeRichText(ServiceLocator::Get<BEServicesManager>()->DailyClaimYourGLIMS())));
    return {};
}

}  // namespace tandor
