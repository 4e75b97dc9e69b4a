/*
 * Builds the matchmaking overlay's widgets once and hands the parts that change later back through
 * the overlay's public fields. A backdrop lies behind a single glowing panel, which holds the
 * title, a block for each stage of the search, the timer and the cancel button. No stage is hidden
 * here, so the overlay's own code has to choose which blocks show. The click on the cancel button
 * is the one path that leads from this layout back into the overlay.
 */
#include "client/kit/kit.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/screens/appearing/appearing_looks.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/ui_timer.h"

namespace tandor {
namespace {

/// A line of the overlay's message, which the flow shows and hides by itself.
Ref<Object> Message(ui::Parent parent, const std::string& name, const std::string& text, const theme::TextLook& look) {
    // Returns the bare object, because the wording is fixed here and the caller needs only
    // something to show or hide.
    return kit::Text(parent, text, look.Centered().Wrapped()).Named(name).GetObject();
}

}  // namespace

void BuildLayout(MatchmakingOverlay& overlay) {
    kit::Backdrop(overlay, kit::Scenery::City);
    const auto panel = kit::Panel(overlay, theme::Glowing(theme::Cyan))
                           .Named("Matchmaking")
                           .At(Anchor::Center)
                           .Size(960, 640)
                           .Pad({72, 56})
                           .Justify(Align::Center);
    // Only the panel is handed over, so the backdrop takes no part in the appearing effect.
    AddRiseAppearing(overlay, panel.GetObject());

    // Kept as a label and not as a bare object, so that its text can be replaced when the search
    // moves on, for example with MATCH_FOUND_TITLE.
    overlay.title =
        kit::Text(panel, MatchmakingOverlay::SEARCHING_TITLE, theme::Display.Sized(88).Centered()).Named("Title");

    // The field holds the whole column, so a single switch shows or hides the spinner together
    // with its caption. The live event and "prepare yourself" blocks work the same way.
    const auto finding = kit::Column(panel, theme::Gap).Named("FindingOpponent");
    overlay.findingOpponent = finding.GetObject();
    kit::Spinner(finding, 120).AlignSelf(Align::Center).Margin({0, 16, 0, 16});
    kit::Text(finding, "FINDING AN OPPONENT", theme::Subheading.In(theme::Cyan).Centered());

    const auto live = kit::Column(panel, theme::Gap).Named("CheckingLiveEvent");
    overlay.checkingLiveEvent = live.GetObject();
    kit::Spinner(live, 120, theme::Pink).AlignSelf(Align::Center).Margin({0, 16, 0, 16});
    kit::Text(live, "CHECKING THE LIVE EVENT", theme::Subheading.In(theme::Pink).Centered());

    overlay.inquiring = Message(panel, "Inquiring", "Looking for a rival in your arena...", theme::Body);
    overlay.justALittleLonger =
        Message(panel, "JustALittleLonger", "Just a little longer, rivals are on their way...", theme::Body);
    overlay.cancelling = Message(panel, "Cancelling", "Cancelling the search...", theme::Body.In(theme::Amber));
    const auto prepare = kit::Column(panel, theme::Gap).Named("PrepareYourself");
    overlay.prepareYourself = prepare.GetObject();
    kit::Spinner(prepare, 120, theme::Amber).AlignSelf(Align::Center).Margin({0, 16, 0, 16});
    kit::Text(prepare, "PREPARE YOURSELF!", theme::Heading.In(theme::Amber).Centered());

    // The timer component sits on a box of its own, and the label inside it starts without text.
    // The label has to be assigned to timerText, as that is the timer's only link to it here.
    const auto timer = ui::AddBox(panel, "Timer").Height(36).With<UITimer>();
    timer->timerText = kit::Text(timer, theme::Caption.Sized(26).Centered()).Named("Elapsed");
    overlay.uiTimer = timer;

    overlay.cancelMatchmakingButton = kit::SecondaryButton<BasicButton>(panel, "CANCEL")
                                          .Width(360)
                                          .AlignSelf(Align::Center)
                                          .OnClick(overlay, &MatchmakingOverlay::CancelPressed);
}

}  // namespace tandor
