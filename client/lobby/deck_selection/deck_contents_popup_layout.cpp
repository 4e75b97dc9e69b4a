/*
 * Builds the widgets of the deck preview and stores them in the popup's fields, which ShowPopup
 * fills later. A fixed-width summary stands beside a flexible column with the filter row above the
 * card grid. Each filter button does two things: it has the popup list the cards again and has the
 * colour system move the highlight.
 */
#include "client/competition_view/card_views/card_content_new.h"
#include "client/competition_view/card_views/card_look.h"
#include "client/kit/kit.h"
#include "client/lobby/deck_selection/deck_contents_popup.h"
#include "client/lobby/deck_selection/deck_contents_popup_filter_color_change_system.h"

namespace tandor {
namespace {

void BuildSummary(DeckContentsPopup& popup, ui::Parent parent) {
    const auto panel = kit::Panel(parent).Width(500).Gap(24);
    const auto banner =
        kit::Surface(panel,
                     {.color = Color::Hex(0x5A2BB0), .radius = theme::SmallRadius, .shade = theme::Deep(theme::Cyan)})
            .Height(250)
            .Clipped();
    popup.topBackground = banner;
    // The ids are matched against the deck's Id when the header is shown, so they must be spelled
    // like those that select the description.
    popup.deckToMaterials = {{"alpha", {}}, {"tek", {.grey = 0.6f}}, {"styler", {.additive = true}}};
    // At 420 this picture is taller than the banner's 250, so the clipping crops it to a faint
    // backdrop. The smaller picture gets the same sprite.
    popup.topDeckImageBackground = kit::Picture(banner).Size(420);
    popup.topDeckImageBackground->alpha = 0.14f;
    popup.topDeckImage = kit::Picture(banner).Size(190);

    popup.subtitleText = kit::Text(panel, theme::Heading.In(theme::Amber).Centered());
    popup.deckDescription = kit::Text(panel, theme::Body.Sized(24).Centered());
    popup.statistics = AddDeckRadar(kit::Column(panel).Flex().CenterItems());
}

void BuildFilters(DeckContentsPopup& popup, ui::Parent parent) {
    const auto filters = kit::Row(parent).Named("Filters").With<DeckContentsPopupFilterColorChangeSystem>();
    int cardType = DeckContentsPopup::ALL_CARDS;
    // The order of the captions is the mapping: ALL gets -1, OFFENSIVE 0, DEFENSIVE 1, REMIX 2 and
    // SPECIAL 3. It must follow the numeric values of the card types, or a button would list the
    // wrong cards.
    for (const char* caption : {"ALL", "OFFENSIVE", "DEFENSIVE", "REMIX", "SPECIAL"}) {
        // The card type is captured by value, since the counter moves on after each button.
        const auto button = kit::PillButton(filters, caption).MinWidth(200).OnClick(popup, [&popup, filters, cardType] {
            popup.SetCards(cardType);
            filters->FilterSelected(cardType);
        });
        // Faces are pushed in the order of the captions, so a type's face sits at its number plus
        // one: DEFENSIVE is type 1 and face 2.
        filters->faces.push_back(button.GetObject().Get<kit::ButtonFace>());
        ++cardType;
    }
}

}  // namespace

void BuildLayout(DeckContentsPopup& popup) {
    const auto page = kit::Page(popup, "").OnBack(popup, &DeckContentsPopup::CloseScreen);
    // The page starts with an empty title; ShowHeader writes the deck's name into this label.
    popup.titleText = page.title;
    kit::IconButton(page.header, "home").Named("Home").OnClick(popup, &DeckContentsPopup::OnGoHomePressed);

    const auto columns = kit::Row(page, theme::LargeGap).Flex();
    BuildSummary(popup, columns);

    const auto cards = kit::Column(columns).Flex();
    BuildFilters(popup, cards);
    const auto list = kit::ScrollGrid(cards, {580, CardContent_New::SIZE.y});
    list->emptyText = "This deck has no such cards";
    popup.scrollView = list->view;
    popup.cardContentUITemplate = [](Object& root) { BuildLayout(*root.Add<CardContent_New>()); };
}

}  // namespace tandor
