/*
 * Builds the two forms of DeckBuilderCard: a tile for the collection and a row for a slot of the
 * deck. Both begin with AddFrame, which connects click and hover and creates the face. Both must
 * then set the three buttons and the look's background, icon, title and cost, because SetCard uses
 * these without checking them.
 */
#include "client/competition_view/card_views/card_look.h"
#include "client/competition_view/deck_builder/deck_builder_card.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

ui::Node<ui::Group> AddFrame(DeckBuilderCard& card) {
    card.frame = ui::Edit(card).With<ui::Shape>();
    card.Clicked.Subscribe(card, &DeckBuilderCard::OnClicked);
    card.OnPointerEnterEvent.Subscribe(card, [&card] { card.OnHover(true); });
    card.OnPointerExitEvent.Subscribe(card, [&card] { card.OnHover(false); });
    // What goes inside this group disappears with an empty slot and turns grey with a filtered
    // card. What is added to the card itself does not.
    return card.face = ui::Add<ui::Group>(card, "Face");
}

void AddArt(DeckBuilderCard& card, ui::Parent parent, float size) {
    const auto art = ui::AddBox(parent, "Art").Size(size);
    card.look.background = kit::Picture(art);
    card.look.background->alpha = 0.6f;
    card.look.icon = kit::Picture(art).Fill(size / 10);
}

/// An unseen button, as large as its parent unless it is given a size.
ui::Node<ui::Button> AddButton(DeckBuilderCard& card, ui::Parent parent, const char* name,
                               void (DeckBuilderCard::*handler)()) {
    const auto button = ui::Add<ui::Button>(parent, name).OnClick(card, handler);
    kit::AddFace(*button, theme::Plain)->radius = theme::SmallRadius;
    return button;
}

}  // namespace

void BuildCollectionCardLayout(DeckBuilderCard& card) {
    const auto face = AddFrame(card);
    // This replaces the whole look, so changes to single parts of it must come afterwards.
    card.look = AddCardFace(face, 156);

    // Without a size, the add and remove buttons cover the face, so a press on the tile itself
    // adds the card. SetCard hides the one that has no action.
    card.addButton = AddButton(card, face, "Add", &DeckBuilderCard::OnAddClicked);
    card.removeButton = AddButton(card, face, "Remove", &DeckBuilderCard::OnRemoveClicked);
    // Placed on the card, not in the face, this button stays clear of the greying. A filtered
    // card's details can still be opened, since ShowState disables the add button alone.
    card.infoButton = AddButton(card, card, "Info", &DeckBuilderCard::OnInfoClicked).At(Anchor::TopRight).Size(60);
    kit::Icon(card.infoButton, "information-outline", 36);

    const auto reason = kit::Panel(card, {.color = theme::Night, .radius = 20, .border = {theme::Cyan, 2}})
                            .At(Anchor::Center, {0, 28})
                            .Width(168)
                            .Pad(8)
                            .PassThrough();
    // The text must be a direct child of the panel, because ShowState shows and hides the label's
    // parent.
    card.filteredReason = kit::Text(reason, theme::Caption.Sized(20).In(theme::Cyan).Centered().Wrapped());
}

void BuildDeckSlotLayout(DeckBuilderCard& card) {
    const auto face = AddFrame(card).AsRow();
    // The info button is the body of the row and holds the cost, art and title. A slot that is
    // given no info action would therefore lose all of these when SetCard hides the button.
    card.infoButton = AddButton(card, face, "Info", &DeckBuilderCard::OnInfoClicked)
                          .Flex()
                          .AsRow(6)
                          .Pad({8, 0, 0, 0})
                          .AlignItems(Align::Center);
    card.look.pulseCost = AddCostDisc(card.infoButton, 40);
    AddArt(card, card.infoButton, 50);
    // The look's effects stay empty here, so Show draws no effect icons for a deck slot.
    card.look.title = kit::Text(card.infoButton, theme::Subheading.Sized(22)).Flex();

    card.addButton = AddButton(card, face, "Add", &DeckBuilderCard::OnAddClicked).Width(48);
    kit::Icon(card.addButton, "plus", 28, theme::Muted);
    card.removeButton = AddButton(card, face, "Remove", &DeckBuilderCard::OnRemoveClicked).Width(48);
    kit::Icon(card.removeButton, "close", 28, theme::Muted);
}

}  // namespace tandor
