/*
 * Builds all three forms of a deck tile at once, as hidden children of the same tile, and stores
 * the parts that DeckViewButton switches and fills later. Nothing shows until one of its setters
 * picks a form. Since those setters touch parts of several forms, the whole layout has to exist
 * before the first of them is called.
 */
#include "client/competition_view/card_views/card_look.h"
#include "client/kit/kit.h"
#include "client/lobby/deck_selection/deck_view_button.h"

namespace tandor {
namespace {

constexpr float ACTIONS_HEIGHT = 72;

// Works on its own copy, so the theme's style stays as it is for other buttons. The height matches
// the footer, and a minimum width of 0 lets four buttons share the narrow row.
theme::ButtonStyle Compact(theme::ButtonStyle style) {
    style.height = ACTIONS_HEIGHT;
    style.minWidth = 0;
    style.sidePadding = theme::Gap;
    style.text.size = 30;
    return style;
}

void BuildAddState(DeckViewButton& tile) {
    // Only the colours are recorded here; SetIsAddState and the pointer handlers apply them to the
    // background.
    tile.addStateIdle = theme::Panel.WithAlpha(0.5f);
    tile.addStateHover = theme::Deep(theme::Cyan);
    const auto panel = kit::Panel(tile).CenterItems().Hidden();
    kit::Icon(kit::Surface(panel, theme::Round(CLEAR, {theme::Cyan, 4})).Size(128), "plus", 88, theme::Cyan);
    kit::Text(panel, "NEW DECK", theme::Heading);
    // The panel serves twice: as the graphic whose colour changes on hover, and as the object that
    // is switched on and off.
    tile.addStateBackground = panel;
    tile.addState = panel.GetObject();
}

void BuildActions(DeckViewButton& tile, ui::Parent parent) {
    const auto footer = kit::Surface(parent, theme::Sunken).Height(ACTIONS_HEIGHT);
    kit::Text(footer, "Tap to choose or view", theme::Caption.Centered());

    // The row fills the footer over the caption, so the hint is visible only while the actions are
    // hidden.
    const auto row = kit::Surface(footer, {.color = theme::Panel})
                         .Named("Actions")
                         .Fill(-2)
                         .AsRow(12)
                         .AlignItems(Align::Center)
                         .Hidden();
    tile.buttonsHolder = row.GetObject();
    // OnSelectClicked takes a flag, so it needs a lambda; true makes a press report the deck,
    // unlike the silent marking in SetDeck. The other three handlers take no argument and are
    // passed directly.
    tile.selectButton = kit::Button<BasicButton>(row, Compact(theme::Primary), "SELECT").Flex().OnClick(tile, [&tile] {
        tile.OnSelectClicked(true);
    });
    // Captures the row and tile by reference, which is fine because it is used only within this
    // function.
    const auto add = [&](const char* name, const char* icon, const theme::ButtonStyle& style,
                         void (DeckViewButton::*handler)()) {
        return kit::IconButton<BasicButton>(row, icon, Compact(style))
            .Width(theme::TouchSize)
            .Named(name)
            .OnClick(tile, handler);
    };
    tile.previewButton = add("Preview", "eye", theme::Secondary, &DeckViewButton::OnPreviewClicked);
    tile.updateButton = add("Edit", "pencil", theme::Secondary, &DeckViewButton::OnUpdateClicked);
    tile.deleteButton = add("Delete", "delete", theme::Danger, &DeckViewButton::OnDeleteClicked);
}

void BuildDeckState(DeckViewButton& tile) {
    const auto panel = kit::Panel(tile).Pad({24, 16, 24, 20}).Gap(theme::SmallGap).Hidden();
    tile.showDeckState = panel.GetObject();

    const auto heading = kit::Row(panel).AlignItems(Align::Center);
    tile.deckTitle = kit::Text(heading, theme::Heading).Flex();
    const auto badge = kit::Badge(heading, "SELECTED", theme::Cyan);
    // The outline covers the whole panel, so it lets pointer events through to the buttons beneath
    // it.
    const auto outline =
        kit::Surface(panel, {.color = CLEAR, .radius = theme::Radius, .border = {theme::Cyan, 4}}).Fill().PassThrough();
    // SetSelected switches the badge and the outline together.
    tile.selectedLayouts = {badge.GetObject(), outline.GetObject()};

    const auto middle = kit::Row(panel, 0).Flex().AlignItems(Align::Center);
    // The plate has no colour of its own; SetDeck gives it the deck's.
    const auto plate = kit::Surface(middle, {.radius = theme::Radius}).Size(168);
    tile.deckBackgroundImage = plate;
    tile.deckImage = kit::Picture(plate).Fill(12);
    tile.statistics = AddDeckRadar(kit::Row(middle).Flex().CenterItems()).Size(144);

    BuildActions(tile, panel);
}

}  // namespace

void BuildLayout(DeckViewButton& tile) {
    ui::Edit(tile);
    tile.placeholderState = kit::Surface(tile, theme::Sunken).Named("Placeholder").Hidden().GetObject();
    BuildAddState(tile);
    BuildDeckState(tile);
}

}  // namespace tandor
