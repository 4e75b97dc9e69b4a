/*
 * Builds the widget tree of the arena screen and stores in the screen's public fields the widgets
 * that it updates later. BuildLayout makes the page first, then a wide main column with the track
 * and the racer and mask choices, and a fixed side column with the bonus, the deck, the play
 * button and the quit button. Clicks are bound here to the screen's own methods. Pictures, names
 * and amounts that depend on the arena are left empty, so the fields must be set before the screen
 * fills them.
 */
#include "client/kit/kit.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/masks/select_mask_button.h"
#include "client/lobby/navigation/top_coin_layout_ui.h"
#include "client/lobby/racers/select_drivon_button.h"
#include "client/screens/buttons/button_helpers.h"
#include "client/screens/widgets/token_text.h"

namespace tandor {
namespace {

// Fills the page's header with the way back to the arena choice, the coin display and the help
// button.
void BuildHeader(ArenaLobbyScreen& screen, ui::Parent header) {
    const auto path = kit::Row(header).Named("Breadcrumbs");
    kit::PillButton<BasicButton>(path, "CHANGE ARENA", "flag-checkered")
        .OnClick(screen, &ArenaLobbyScreen::OpenSelectArena);
    // The screen gets the whole row, so hiding this one object also hides the CHANGE ARENA button
    // in it.
    screen.breadcrumbHolder = path.GetObject();

    BuildLayout(*ui::Add<TopCoinLayoutUI>(header, "Tokens"));
    kit::IconButton<BasicButton>(header, "help-circle").Named("Help").OnClick(screen, &ArenaLobbyScreen::ShowHowToPlay);
}

/// A chip over the track's picture.
void BuildRaceWinReward(ArenaLobbyScreen& screen, ui::Parent picture) {
    const auto chip = kit::Surface(picture, theme::Round(theme::Night.WithAlpha(0.86f), {theme::Amber, 2}))
                          .Named("RaceWinReward")
                          .At(ui::Anchor::BottomRight, {-theme::Gap, theme::Gap})
                          .AsRow(theme::SmallGap)
                          .Pad({28, 10})
                          .CenterItems();
    kit::Text(chip, "EACH RACE WON", theme::Caption);
    const auto reward = chip.With<WinningRewardsWidget>();
    // `{0}` takes the amount and the sprite tag draws the coin after it: SetIPAmount(50) gives
    // "+50" and the GLIMS icon.
    reward->ipTextFormat = "+{0} <sprite name=UI_TEX_GLIMS>";
    // SetIPAmount writes through this label without a check, so it has to be set before any amount
    // arrives.
    reward->ipText = TokenText(chip, theme::Heading.In(theme::Amber));
    screen.raceWinReward = reward;
}

void BuildTrack(ArenaLobbyScreen& screen, ui::Parent parent) {
    const auto frame = kit::Panel(parent).Pad(theme::Gap).Flex();
    // The picture starts without a sprite. Cover lets it fill the flexible box whatever the shape
    // of the image.
    screen.background = kit::Picture(ui::AddBox(frame).Flex(), {}, ui::Fit::Cover);
    screen.background->radius = theme::SmallRadius;
    // A child of the background, inset by a large gap, so the arena's backdrop frames the track on
    // all sides.
    screen.trackImage = kit::Picture(screen.background).Fill(theme::LargeGap);

    screen.debugMMR = ui::Add<PlayerArenaMMRDebugVisualizer>(screen.background, "Rating").Fill(20);
    // Hidden from the start: only the visualizer's Check turns it on, once it knows that the arena
    // and the environment allow it.
    screen.debugMMR->text = kit::Text(screen.debugMMR, theme::Small.Top()).Hidden();
    BuildRaceWinReward(screen, screen.background);

    const auto caption = kit::Row(frame, 24).Pad(theme::SmallGap);
    screen.trackLogo = kit::Picture(caption).Size(88);
    screen.description = kit::Text(caption, theme::Body).Flex();
}

void BuildChoices(ui::Parent parent) {
    const auto row = kit::ButtonRow(parent);
    // The lobby builds the same button with false here.
    BuildLayout(*ui::Add<SelectDrivonButton>(row, "RacerButton"), /*isOnArena=*/true);
    BuildLayout(*ui::Add<SelectMaskButton>(row, "MaskButton"));
}

void BuildTournament(ArenaLobbyScreen& screen, ui::Parent parent) {
    const auto panel = kit::Panel(parent, {.color = theme::Panel, .radius = theme::Radius, .border = {theme::Amber, 3}})
                           .Named("Bonus")
                           .Pad({32, 24});
    // Holds the entire panel, so that one switch shows or hides the bonus title, the price and the
    // bar of wins and losses together.
    screen.winBonusGo = panel.GetObject();

    const auto bonus = kit::Row(panel);
    screen.activeBonusPriceTitleText = kit::Text(bonus, theme::Subheading.Sized(32)).Flex();
    // The capitals come from the style, so the text can be set in any case.
    screen.activeBonusPriceTitleText->style.uppercase = true;
    screen.activeBonusPriceText = TokenText(bonus, theme::Title.In(theme::Amber));

    screen.winsAndLossesBar = AddWinsAndLossesBar(panel, 36);
}

void BuildDeck(ArenaLobbyScreen& screen, ui::Parent parent) {
    const auto panel = kit::Panel(parent).Flex().CenterItems().Gap(20).Pad(20);
    const auto deck = kit::Tile<CollectiblesButton>(panel, theme::Sunken)
                          .Named("Deck")
                          .Flex()
                          .AlignSelf(Align::Stretch)
                          .Gap(theme::SmallGap)
                          .Pad(theme::Gap)
                          .CenterItems();
    // The tile and the CHANGE DECK button below both lead to OpenSelectDeck; only VIEW CARDS shows
    // the contents of the deck.
    screen.deckButton = deck.OnClick(screen, &ArenaLobbyScreen::OpenSelectDeck);

    kit::Text(deck, "YOUR DECK", theme::Caption);
    const auto cover = ui::AddBox(deck, "Cover").Size(160);
    // The button's background and image are placed inside the square cover and not on the tile, so
    // that whatever the button does to them leaves the tile's own face alone.
    deck->background = kit::Surface(cover, {.color = theme::Panel, .radius = theme::Radius});
    deck->buttonImage = kit::Picture(cover).Fill(12);
    screen.deckName = kit::Text(deck, theme::Heading.Centered()).AlignSelf(Align::Stretch);

    const auto actions = kit::ButtonRow(panel).AlignSelf(Align::Stretch);
    kit::PillButton<BasicButton>(actions, "VIEW CARDS", "cards")
        .OnClick(screen, &ArenaLobbyScreen::ShowDeckContentsTriggered);
    kit::PillButton<BasicButton>(actions, "CHANGE DECK", "swap-horizontal")
        .OnClick(screen, &ArenaLobbyScreen::OpenSelectDeck);
}

// Builds one button with two faces in the same row: "PLAY NOW" with an arrow, and "ENTER" with a
// coin and the fee. The button receives both as separate layouts, and each can be switched without
// rebuilding the other.
void BuildPlayButton(ArenaLobbyScreen& screen, ui::Parent parent) {
    const auto play = ui::Add<LobbyButton>(parent, "Play").Height(144).AsRow(theme::SmallGap).CenterItems();
    kit::AddFace(*play, theme::Hero);
    screen.playButton = play.OnClick(screen, &ArenaLobbyScreen::PlayButtonTriggered);

    const theme::TextLook ink = theme::Hero.text.Sized(68);
    play->caption = kit::Text(play, "PLAY NOW", ink);
    // This layout is just the caption's own object, whereas the fee layout further down is a row
    // of three parts.
    play->playNowLayout = play->caption->GetObject();
    play->icon = kit::Icon(play, "chevron-right", 80, ink.color);
    play->iconArrow = play->icon->GetObject();

    const auto fee = kit::Row(play);
    const auto enter = kit::Text(fee, "ENTER", ink);
    kit::Icon(fee, "coin", 68, ink.color);
    // Has no text yet, because the fee depends on the arena.
    play->payArenaLayoutCostFee = kit::Text(fee, ink);
    play->payArenaLayout = fee.GetObject();

    // Lists the texts of both faces, so a change applied through this list also reaches the face
    // that is not on show.
    play->buttonTexts = {play->caption, enter, play->payArenaLayoutCostFee};
    // It loads with its face greyed, on which the light squares show.
    BuildLoadingBar(*play, theme::Text);
}

}  // namespace

void BuildLayout(ArenaLobbyScreen& screen) {
    screen.GetObject().Add<ToggleButtonsOnScreen>();

    // The title is empty here and is kept in titleText, so that the arena's name can be written
    // into it.
    const auto page = kit::Page(screen, "").OnBack(screen, &ArenaLobbyScreen::SwitchToChooseGameScreen);
    screen.titleText = page.title;
    screen.titleText->style.uppercase = true;
    BuildHeader(screen, page.header);

    const auto columns = kit::Row(page, theme::LargeGap).Flex();
    const auto main = kit::Column(columns, 24).Flex();
    BuildTrack(screen, main);
    BuildChoices(main);

    // The side column keeps its width of 680, and the flexible main column takes what is left.
    const auto side = kit::Column(columns, 24).Width(680);
    BuildTournament(screen, side);
    BuildDeck(screen, side);
    BuildPlayButton(screen, side);
    screen.quitTournamentButton =
        kit::Button<BasicButton>(side, {theme::Danger.face, theme::Subheading, 64}, "QUIT TOURNAMENT")
            .OnClick(screen, &ArenaLobbyScreen::QuitTournamentTriggered);
}

}  // namespace tandor
