/*
 * Builds the widget trees of the results popup and of a single finisher's row, and stores the
 * widgets in the fields that the components' own code later fills, shows and hides. The popup
 * stacks a heading, a loading column, a results column and the continue button in one dialog. The
 * loading and results columns take turns, which RaceResultPopupUI controls.
 */
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/kit/kit.h"
#include "client/race_view/results/race_result_player_item.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "client/race_view/results/race_result_watch_and_bet.h"
#include "client/race_view/results/results_table.h"
#include "platform/engine/animation/animator.h"

namespace tandor {
namespace {

Ref<RaceResultVexelPodUI> AddPod(ui::Parent rewards) {
    const auto panel = kit::Panel(rewards, theme::Sunken).Flex().Pad(8).CenterItems().Named("Pod");
    const auto pod = panel.With<RaceResultVexelPodUI>();
    // Hide() switches off this object, so the panel's frame goes along with its contents.
    pod->parent = panel.GetObject();
    pod->loadingText = kit::Text(panel, "Loading...", theme::Caption);

    const auto reward = kit::Row(panel).CenterItems();
    // The icon and the rarity share one object, so that a single switch swaps them with the
    // loading text.
    pod->rewardGo = reward.GetObject();
    pod->podIcon = kit::Picture(reward).Size(104);
    pod->raritytext = kit::Text(reward, theme::Heading);
    pod->raritytext->style.uppercase = true;
    return pod;
}

void AddResults(RaceResultPopupUI& popup, ui::Parent body) {
    const auto results = kit::Column(body, theme::Gap).Named("Results");
    // One entry is enough: the finishers, the standing and the rewards all sit in this column and
    // show together.
    popup.results = {results.GetObject()};
    popup.playerItemsParent = kit::Column(results, 12).Named("Finishers").GetObject();

    const auto standing = kit::Panel(results, theme::Sunken).Pad(16).AlignItems(ui::Align::Center).Named("Standing");
    // The whole panel is stored, so a free arena hides the frame as well as the bar.
    popup.winLossSection = standing.GetObject();
    popup.tournamentResults = AddWinsAndLossesBar(standing);

    popup.rewardsCaptionText = kit::Text(results, "REWARDS", theme::Caption.Centered()).GetObject();
    const auto rewards = kit::Row(results);
    popup.vexelPod = AddPod(rewards);
    popup.watchAndBet = AddWatchAndBet(rewards);
    // Flexes and pads like the pod's panel, so that the two share the row alike.
    ui::Edit(popup.watchAndBet->parent).Flex().Pad(8);
}

}  // namespace

void BuildLayout(RaceResultPlayerItem& item) {
    const auto row = ui::Edit(item).Height(104).AsRow(24).Pad({28, 0}).AlignItems(ui::Align::Center);
    // Fills the row as its backdrop, so it is added before the contents.
    item.backgroundImage = kit::Surface(row, theme::Accented(theme::Cyan)).Fill();
    item.position = kit::Text(row, theme::Title.Centered()).Width(48);

    item.playerAvatarMaskBorder = kit::Surface(row, theme::Round(theme::Night, {theme::Cyan, 3})).Size(80);
    item.playerAvatarMask = kit::Picture(item.playerAvatarMaskBorder, {}, ui::Fit::Cover).Fill(6);
    // Makes the mask a circle: the 80 wide border less 6 on both sides leaves 68, and half of that
    // is 34.
    item.playerAvatarMask->radius = 34;
    item.playerHandle = kit::Text(row, theme::Strong.Sized(36)).Flex();
    item.crown = kit::Icon(row, "crown", 64, theme::Amber).Named("Crown").GetObject();

    using enum RaceResultPlayerStates;
    // Cyan borders mark the local player whether they won or lost. Both losing states share the
    // dark background, so the border alone tells them apart.
    item.statesColors = {{Win, {theme::Deep(theme::Cyan), theme::Cyan}},
                         {Loss, {theme::Night, theme::Cyan}},
                         {OpponentWin, {theme::Deep(theme::Pink), theme::Pink}},
                         {OpponentLoss, {theme::Night, theme::Line}}};
}

void BuildLayout(RaceResultPopupUI& popup) {
    const auto body = kit::Dialog(popup, "", 960);
    const auto heading = kit::Row(body, 24).AlignItems(ui::Align::Center);
    popup.trackLogo = kit::Picture(heading).Size(112);
    kit::Text(heading, "RACE RESULTS", theme::Heading).Flex();
    popup.title = kit::Text(heading, "VICTORY!", theme::Display.Sized(76).In(theme::Amber));

    const auto loading = kit::Column(body).Height(260).CenterItems().Named("LoadingResults");
    kit::Spinner(loading);
    kit::Text(loading, "Loading results...", theme::Caption);
    popup.loadingResults = loading.GetObject();

    AddResults(popup, body);
    // A child of the body and not of the results column, so it stays visible while the results
    // load.
    popup.continueButton =
        kit::PrimaryButton(body, "CONTINUE").OnClick(popup, &RaceResultPopupUI::ContinueButtonTriggered);

    // Over the same 0.3 seconds the whole popup fades in, while only the dialog's body grows from
    // 0.85 to full size.
    popup.GetObject()
        .Add<Animator>()
        ->AddState("Open", {.seconds = 0.3f, .initial = true, .blend = 0})
        .Fade(popup, {{0, 0}, {0.3f, 1}})
        .Scale(body.GetObject(), {{0, 0.85f}, {0.3f, 1, Ease::OutBack}});
}

}  // namespace tandor
