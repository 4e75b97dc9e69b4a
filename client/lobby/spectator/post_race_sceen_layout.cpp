/*
 * Builds the post-race view on a canvas: a dimmer and a centred panel of fixed texts, plus the
 * timer label. That label starts at "0:00" and is kept in the view, whose OnUpdate rewrites it.
 */
#include "client/kit/kit.h"
#include "client/lobby/spectator/post_race_sceen.h"

namespace tandor {

void BuildLayout(PostRaceSceen& view) {
    view.GetObject().Add<ui::Canvas>(3);
    kit::Dimmer(view);
    const auto panel = kit::Panel(view, theme::Glowing(theme::Amber)).At(Anchor::Center).Width(960).Pad({56, 48});
    kit::Text(panel, "RACE OVER", theme::Display.In(theme::Amber).Centered());
    kit::Text(panel, "The crowd's bets are being settled, and the winner's take goes on their results.",
              theme::Body.Centered());
    kit::Divider(panel);
    kit::Text(panel, "BACK TO THE LIVE EVENTS IN", theme::Caption.Centered());
    view.timer = kit::Text(panel, "0:00", theme::Title.Centered()).Named("Timer");
}

}  // namespace tandor
