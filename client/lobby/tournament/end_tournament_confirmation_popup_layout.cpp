/*
 * Builds the quit dialog: a warning picture, its texts and two buttons, both kept in the popup so
 * that it can disable them during a request. END RUN starts the check and the quit, while KEEP
 * RACING goes straight to closing the popup.
 */
#include "client/kit/kit.h"
#include "client/lobby/tournament/end_tournament_confirmation_popup.h"
#include "client/screens/appearing/appearing_looks.h"

namespace tandor {

void BuildLayout(EndTournamentConfirmationPopup& popup) {
    const auto body = kit::Dialog(popup, "", 960).Gap(theme::Gap);
    AddPopAppearing(popup, body.GetObject());
    kit::Picture(body, ui::Sprite::Load("art/ui/status/warning.svg")).Size(168);
    kit::Text(body, "QUIT THE TOURNAMENT?", theme::Title.Sized(52).Centered());
    kit::Text(body, "Your run ends here, and its entry fee is not returned.", theme::Body.Centered());

    const auto buttons = kit::ButtonRow(body).Margin({0, theme::LargeGap, 0, 0});
    popup.endTournamentButton = kit::DangerButton<BasicButton>(buttons, "END RUN")
                                    .OnClick(popup, &EndTournamentConfirmationPopup::EndTournamentTriggered);
    popup.continueTournamentButton = kit::PrimaryButton<BasicButton>(buttons, "KEEP RACING")
                                         .OnClick(popup, &EndTournamentConfirmationPopup::CloseScreen);
}

}  // namespace tandor
