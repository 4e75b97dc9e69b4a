/*
 * Builds the widget tree of the tournament results screen and stores in the screen's fields the
 * parts that change later. Both headlines are created here, as are the waiting notice and the pod
 * details, and nothing here hides any of them, so choosing between them is left to the screen.
 * BuildLayout has to run before those fields are used.
 */
#include "client/kit/kit.h"
#include "client/lobby/tournament/tournament_results_screen.h"

namespace tandor {
namespace {

Object& Headline(ui::Parent parent, const std::string& icon, const std::string& title, const std::string& line,
                 Color accent) {
    const auto column = kit::Column(parent, theme::SmallGap).CenterItems();
    kit::Icon(column, icon, 112, accent);
    kit::Text(column, title, theme::Display.Sized(80).In(accent));
    kit::Text(column, line, theme::Strong.In(theme::Muted));
    return column.GetObject();
}

// The panel has a fixed size, so switching between the notice and the pod does not move its
// neighbours. Of the 400 in height the picture takes 260, which leaves at most 140 for the two
// lines of text.
void BuildReward(TournamentResultsScreen& screen, ui::Parent parent) {
    const auto panel = kit::Panel(parent, theme::Sunken).Size(400, 400).CenterItems();
    screen.rewardParentGO = panel.GetObject();
    screen.rewardLoadingGO = kit::LoadingNotice(panel, "Preparing your pod...").GetObject();

    const auto details = kit::Column(panel, 0).CenterItems();
    screen.rewardDataParentGO = details.GetObject();
    screen.rewardRaritySprite = kit::Picture(details).Size(260);
    screen.rewardRarityText = kit::Text(details, theme::Heading).Named("Rarity");
    kit::Text(details, "VEXEL POD", theme::Caption);
}

}  // namespace

void BuildLayout(TournamentResultsScreen& screen) {
    kit::Backdrop(screen);
    const auto body =
        kit::Panel(screen, theme::Glass).At(ui::Anchor::Center).MinWidth(1120).Pad(theme::Margin).Gap(theme::LargeGap);
    screen.winLayout = Headline(body, "trophy", "TOURNAMENT WON", "The arena is yours.", theme::Amber);
    screen.loseLayout =
        Headline(body, "flag-checkered", "RUN OVER", "Tune your deck and come back stronger.", theme::Pink);

    const auto panels = kit::Row(body, theme::LargeGap);
    const auto run = kit::Panel(panels, theme::Sunken).Flex().Gap(theme::LargeGap).CenterItems();
    screen.position = kit::Text(run, theme::Display.Sized(140)).Named("Position");
    screen.winsAndLossesBar = AddWinsAndLossesBar(run, 40);
    BuildReward(screen, panels);
    screen.watchAndBet = AddWatchAndBet(panels);

    const auto button = kit::PrimaryButton(body, "GO BACK").Named("Continue").Width(480).AlignSelf(ui::Align::Center);
    // The caption is kept so that its text can be replaced without building the button again.
    screen.buttonText = button.OnClick(screen, &TournamentResultsScreen::ContinueButtonPressed)->caption;
}

}  // namespace tandor
