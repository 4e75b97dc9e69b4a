/*
 * Builds the lobby in layers: the backdrop and the hero, then the choices and the side column
 * inside the safe area, and finally the navigation bars and the version. The side column holds
 * both the lobby buttons and the game modes, of which the second group starts hidden. The builders
 * store their widgets in the screen's fields, which the screen then switches and updates, and bind
 * the clicks to its methods.
 */
#include <string>

#include "client/kit/kit.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/game_modes/arena_status_layout.h"
#include "client/lobby/masks/select_mask_button.h"
#include "client/lobby/navigation/navigation_bar.h"
#include "client/lobby/racers/select_drivon_button.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {
namespace {

constexpr float COLUMN_WIDTH = 712;

// A decoration only: PassThrough keeps this large area from taking touches meant for what lies
// behind it.
void BuildHero(ui::Parent parent) {
    const auto stage = ui::AddBox(parent, "Hero").At(ui::Anchor::Center, {-260, -30}).Size(720, 760).PassThrough();
    kit::Picture(stage, ui::Sprite::Load("art/ui/lobby/platform.svg")).At(ui::Anchor::Bottom).Size(720, 180);

    const auto racer =
        kit::Picture(stage, ui::Sprite::Load("art/ui/lobby/racer.svg")).At(ui::Anchor::Top, {0, -40}).Size(520, 640);
    // Yoyo plays the slide forwards and then backwards, 1.6 seconds each way, so the racer seems
    // to float.
    tween::Slide(racer.GetObject(), {0, -20}, 1.6f).SetEase(Ease::InOutSine).Yoyo();
}

void BuildChoices(ui::Parent parent) {
    // Offsets from a top anchor are negative downwards. The column thus starts 48 below the
    // header, level with the side column.
    const auto column =
        kit::Column(parent).At(ui::Anchor::TopLeft, {theme::Margin, -theme::HeaderHeight - 48}).Width(360);
    BuildLayout(*ui::Add<SelectDrivonButton>(column, "RacerButton"), /*isOnArena=*/false);
    BuildLayout(*ui::Add<SelectMaskButton>(column, "MaskButton"));
}

// Puts the timer on the holder itself, so that showing or hiding the timer does the same to
// everything in the holder.
ui::Node<MultiplayerWindowClosedTimer> AddTimer(ui::Node<ui::Box> holder) {
    const auto timer = holder.With<MultiplayerWindowClosedTimer>();
    timer->timerText = kit::Text(holder, theme::Caption.Sized(26).Centered()).Named("Countdown");
    return timer;
}

void BuildLobbyButtons(ChooseGameScreen& screen, ui::Parent parent) {
    const auto group = kit::Column(parent, 28).Named("LobbyButtons");
    screen.lobbyButtonsGO = group.GetObject();
    screen.playNowButton = kit::Button<BasicButton>(group, theme::Hero, "PLAY NOW")
                               .OnClick(screen, &ChooseGameScreen::PlayNowButtonTriggered);

    // Holds both forms of the spectate button and the countdown. Only one form is active at a
    // time, so the column shows a single button.
    const auto live = kit::Column(group, 12);
    screen.spectatorButtonEnabled = kit::Button<BasicButton>(live, {theme::Glowing(theme::Pink)}, "SPECTATE", "eye")
                                        .OnClick(screen, &ChooseGameScreen::OpenSpectatorBrowser)
                                        .GetObject();
    const auto closed = kit::SecondaryButton(live, "SPECTATE", "eye");
    // This form is never pressed: it has no click handler and merely shows that there is nothing
    // to watch yet.
    closed->SetInteractable(false);
    screen.spectatorButtonDisabled = closed.GetObject();

    const auto links = kit::ButtonRow(group);
    const auto invite = kit::PillButton<BasicButton>(links, "INVITE A FRIEND", "account-plus")
                            .OnClick(screen, &ChooseGameScreen::InviteAFriendTriggered);
    kit::PillButton<BasicButton>(links, "COMMUNITY", "forum").OnClick(screen, &ChooseGameScreen::GoToDiscord);
    // The invite button is the only entry, while COMMUNITY beside it stays visible everywhere.
    screen.objectsToHideOnIOSProd = {invite.GetObject()};

    // It lies outside the group, so that it goes on counting while the game modes show.
    screen.spectatorWindowClosedTimer = ui::AddBox(screen, "LiveEventTimer").With<MultiplayerWindowClosedTimer>();
    // The text stands in the lobby group although its timer does not. Its box has a fixed height
    // of 36, so the column does not shift when the text changes.
    screen.spectatorWindowClosedTimer->timerText =
        kit::Text(ui::AddBox(live).Height(36), theme::Caption.Sized(26).Centered()).Named("Countdown");
}

// Makes a wide tile with an icon, two lines of text and an arrow. The button type is a parameter
// because multiplayer needs a loader and single player does not. The name serves as both the
// object's name and its heading.
template <class T>
ui::Node<T> ModeTile(ui::Parent parent, const std::string& name, const std::string& note, const std::string& icon,
                     Color accent) {
    const auto tile = kit::Tile<T>(parent, theme::Glowing(accent)).Named(name).Height(168).AsRow(28).Pad({36, 0});
    kit::Icon(tile, icon, 88, accent);
    const auto words = kit::Column(tile, 0).Flex().Justify(Align::Center);
    kit::Text(words, name, theme::Title.Sized(52));
    kit::Text(words, note, theme::Caption);
    kit::Icon(tile, "chevron-right", 56, accent);
    return tile;
}

void BuildGameModeButtons(ChooseGameScreen& screen, ui::Parent parent) {
    // Hidden at first, since the lobby buttons come first; PLAY NOW brings it up in their place.
    const auto group = kit::Column(parent, 28).Named("GameModes").Hidden();
    screen.gameModeButtonsGO = group.GetObject();
    screen.pvePlayButton =
        ModeTile<BasicButton>(group, "SINGLE PLAYER", "Practise against the AI", "account", theme::Cyan)
            .OnClick(screen, &ChooseGameScreen::SinglePlayerButtonTriggered);

    const auto pvp = ModeTile<GameModeButtonWithLoader>(group, "MULTIPLAYER", "Race a rival for pods and GLIM$",
                                                        "account-multiple", theme::Pink)
                         .OnClick(screen, &ChooseGameScreen::MultiPlayerButtonTriggered);
    const auto status = pvp.With<ArenaStatusLayout>();
    // The badge starts hidden, because a running tournament is known only once the backend's data
    // has been looked through.
    status->activeTournamentIcon =
        kit::Badge(pvp, "TOURNAMENT RUNNING", theme::Amber).At(ui::Anchor::TopRight, {-24, 20}).Hidden().GetObject();
    // A glass sheet over the whole tile, with the countdown on it. Being the locked layout, it
    // covers the mode while that is closed.
    status->lockedLayout = AddTimer(kit::Surface(pvp, theme::Glass).Fill().With<ui::Box>());
    pvp->arenaStatusLayout = status;
    screen.pvpPlayButton = pvp;

    const auto links = kit::ButtonRow(group);
    kit::PillButton<BasicButton>(links, "BACK", "chevron-left")
        .OnClick(screen, &ChooseGameScreen::GoBackToLobbyButtons);
    kit::PillButton<BasicButton>(links, "MY DECKS", "cards").OnClick(screen, &ChooseGameScreen::ShowDeckContentPopup);
}

}  // namespace

void BuildLayout(ChooseGameScreen& screen) {
    kit::Backdrop(screen);
    BuildHero(screen);

    const auto safeArea = ui::AddBox(screen, "SafeArea").InSafeArea();
    BuildChoices(safeArea);
    // Stretches along the right edge, with margins that keep it clear of the header above and the
    // navigation bar below.
    const auto side = kit::Column(safeArea)
                          .Span({1, 0}, {1, 1})
                          .Pivot(ui::Anchor::Right)
                          .Width(COLUMN_WIDTH)
                          .Margin({0, theme::HeaderHeight + 48, theme::Margin, NavigationBar::HEIGHT + 40});
    screen.seasonBadge = ui::Add<SeasonProgressBadge>(side, "SeasonBadge");
    BuildLayout(*screen.seasonBadge);
    // Takes up the free height, which pushes the button groups to the bottom and leaves the season
    // badge at the top.
    kit::Spacer(side);
    BuildLobbyButtons(screen, side);
    BuildGameModeButtons(screen, side);

    const auto bar = ui::Add<NavigationBar>(screen, "NavigationBar");
    BuildLayout(*bar);
    // The top bar has the side menu's button.
    bar->menuNavBarButton->GetObject().SetActive(false);
    screen.menuTopBar = ui::Add<MenuTopBar_New>(screen, "TopBar");
    BuildLayout(*screen.menuTopBar);
    // SetVersionText reads this text back as its pattern, so the `{0}` has to stay in it.
    screen.versionText = kit::Text(ui::AddBox(screen).InSafeArea(), "v{0}", theme::Small.OneLine())
                             .At(ui::Anchor::BottomLeft, {theme::Margin, 20});
}

}  // namespace tandor
