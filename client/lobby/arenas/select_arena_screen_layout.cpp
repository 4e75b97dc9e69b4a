/*
 * Lays out the arena choice as a header and one sideways list, and gives the screen the root and
 * the template from which it builds its cards.
 */
#include "client/kit/kit.h"
#include "client/lobby/arenas/arena_button.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {

void BuildLayout(SelectArenaScreen& screen) {
    const auto page =
        kit::Page(screen, "CHOOSE AN ARENA", kit::Scenery::City).OnBack(screen, &SelectArenaScreen::GoBackTriggered);
    kit::IconButton<BasicButton>(page.header, "help-circle")
        .Named("Help")
        .OnClick(screen, &SelectArenaScreen::ShowHowToPlay);
    kit::IconButton<BasicButton>(page.header, "home").Named("Home").OnClick(screen, &SelectArenaScreen::OnGoToHome);

    // A few cards are centred, and more of them scroll.
    constexpr float WIDTH = 1920 - 2 * theme::Margin;
    const auto list = kit::ScrollRow(page, theme::Margin).Width(WIDTH);
    list->emptyText = "No arena is open in this mode";
    // The row is at least as wide as the visible list, which gives a few cards room to be centred.
    // A longer row grows past that width and can scroll.
    screen.arenasRoot = list->Items().MinWidth(WIDTH).CenterItems().GetObject();
    screen.arenaItemTemplate = [](Object& root) { BuildLayout(*root.Add<ArenaButton>()); };
}

}  // namespace tandor
