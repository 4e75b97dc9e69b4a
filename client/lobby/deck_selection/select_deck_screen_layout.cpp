/*
 * Builds the deck selection screen and hands it references to the parts that it changes later,
 * such as the deck grid, the loading notice and the paging controls. BuildLayout makes the page,
 * its header and the grid, then BuildFooter adds the row below, which starts with the breadcrumbs.
 * Clicks go straight to methods of SelectDeckScreen, so nothing here keeps state.
 */
#include "client/kit/kit.h"
#include "client/lobby/deck_selection/deck_view_button.h"
#include "client/lobby/deck_selection/select_deck_screen.h"

namespace tandor {
namespace {

// Both variants are built into the same row, and each is stored in a list of its own, so that the
// screen can switch them separately. Of the three steps only ARENA takes a click; DECK is the step
// in progress.
void BuildBreadcrumbs(SelectDeckScreen& screen, ui::Parent parent) {
    screen.selectionScreensBreadcrumbs = {
        kit::Text(parent, "You race with the selected deck", theme::Caption).GetObject()};

    const auto steps = kit::Row(parent, theme::SmallGap).Named("Steps").AlignItems(Align::Center);
    kit::PillButton(steps, "ARENA", "check").OnClick(screen, &SelectDeckScreen::OpenSelectArena);
    kit::Icon(steps, "chevron-right", 40, theme::Muted);
    kit::Text(steps, "DECK", theme::Subheading.In(theme::Cyan));
    kit::Icon(steps, "chevron-right", 40, theme::Muted);
    kit::Text(steps, "RACE", theme::Subheading.In(theme::Muted));
    screen.arenaPaymentScreensBreadcrumbs = {steps.GetObject()};
}

void BuildFooter(SelectDeckScreen& screen, ui::Parent parent) {
    const auto footer = kit::Row(parent).Height(theme::TouchSize).AlignItems(Align::Center);
    BuildBreadcrumbs(screen, footer);
    kit::Spacer(footer);

    const auto loading = kit::Row(footer).AlignItems(Align::Center);
    kit::Spinner(loading, 40);
    kit::Text(loading, "Loading your decks...", theme::Caption);
    screen.decksLoading = loading.GetObject();

    const auto pages = kit::Row(footer).At(Anchor::Center).AlignItems(Align::Center);
    screen.paginationPrevious = kit::IconButton(pages, "chevron-left")
                                    .Named("Previous")
                                    .OnClick(screen, &SelectDeckScreen::OnShowPreviousPagination);
    // The fixed width keeps the arrows in place when the text grows or shrinks.
    screen.paginationText = kit::Text(pages, theme::Subheading.Centered()).Width(140);
    screen.paginationNext =
        kit::IconButton(pages, "chevron-right").Named("Next").OnClick(screen, &SelectDeckScreen::OnShowNextPagination);
}

}  // namespace

void BuildLayout(SelectDeckScreen& screen) {
    const auto page = kit::Page(screen, "CHOOSE A DECK").OnBack(screen, &SelectDeckScreen::OnGoBackPressed);
    kit::IconButton(page.header, "refresh").Named("Reload").OnClick(screen, &SelectDeckScreen::OnReloadDecks);
    kit::IconButton(page.header, "help-circle").Named("Help").OnClick(screen, &SelectDeckScreen::OnShowHowToPlay);
    kit::IconButton(page.header, "home").Named("Home").OnClick(screen, &SelectDeckScreen::OnGoHomePressed);

    screen.decksContainer = kit::Grid(page, 3, {0, 382}, 24).Flex().GetObject();
    // The grid starts without decks. This function adds a button to the object it is given and
    // lays it out, so each call makes one complete deck view.
    screen.deckViewTemplate = [](Object& root) { BuildLayout(*root.Add<DeckViewButton>()); };
    BuildFooter(screen, page);
    screen.serverInteraction = kit::BusyOverlay(screen, "Deleting...").Hidden().GetObject();
}

}  // namespace tandor
