/*
 * Builds the two popups and stores the labels that their Initialize methods fill later.
 */
#include "client/kit/kit.h"
#include "client/lobby/promos/promo_popups.h"
#include "client/screens/navigation_buttons.h"

namespace tandor {

// Neither popup has a close of its own: its buttons close the screen that they sit in.

void BuildLayout(TournamentPromoPopup& popup) {
    const auto body = kit::Dialog(popup, "TOURNAMENT");
    body.close.With<CloseScreenButton>()->SetActive(true);
    // The dialog's own heading serves as the title, so "TOURNAMENT" stands only until Initialize
    // writes the context's title over it.
    popup.title = body.title;
    kit::Icon(body, "trophy", 144, theme::Amber);
    popup.description = kit::Text(body, theme::Body.Centered());

    const auto prize = kit::Panel(body, theme::Accented(theme::Amber)).Gap(theme::SmallGap);
    kit::Text(prize, "PRIZE POOL", theme::Caption.Centered());
    popup.prizePoolText = kit::Text(prize, theme::Heading.In(theme::Amber).Centered().Wrapped());
    kit::PrimaryButton(body, "GOT IT").With<CloseScreenButton>();
}

void BuildLayout(ClaimYourGlimsPopup& popup) {
    const auto body = kit::Dialog(popup, "DAILY REWARD");
    kit::Icon(body, "coin", 144, theme::Amber);
    popup.glimsText = kit::Text(body, theme::Body.Centered());
    // A template and not the final text: Initialize puts the amount in place of {0}, and the bold
    // tags around it are kept as markup.
    popup.textToShow = "You can claim <b>{0} GLIM$</b> today.";
    kit::PrimaryButton(body, "GOT IT").With<CloseScreenButton>();
}

}  // namespace tandor
