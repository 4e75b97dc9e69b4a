/*
 * Builds an amber panel with a caption, a settling message and a reward row, and returns the
 * component that keeps references to the parts that change later.
 */
#include "client/kit/kit.h"
#include "client/race_view/results/race_result_watch_and_bet.h"

namespace tandor {

ui::Node<RaceResultWatchAndBet> AddWatchAndBet(ui::Parent parent) {
    const auto frame = kit::Panel(parent, theme::Accented(theme::Amber)).Named("WatchAndBet").CenterItems();
    const auto panel = kit::Column(frame).CenterItems().With<RaceResultWatchAndBet>();
    // The component sits on the inner column, so the outer frame has to be handed to it
    // separately.
    panel->parent = frame.GetObject();

    kit::Text(panel, "YOUR SHARE OF THE BETS", theme::Caption.In(theme::Amber));
    panel->loadingText = kit::Text(panel, "Settling the bets...", theme::Strong.In(theme::Muted));
    const auto reward = kit::Row(panel).CenterItems();
    panel->rewardGo = reward.GetObject();
    panel->watchAndBetRewardText = kit::Text(reward, theme::Title);
    kit::Text(reward, "GLIM$", theme::Subheading.In(theme::Amber));
    return panel;
}

}  // namespace tandor
