/*
 * Lays out the icon dialog and supplies the template for its buttons. The row starts empty, and
 * Initialize fills it by running the template once per icon id.
 */
#include "client/competition_view/deck_builder/choose_deck_icon_screen.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

void BuildIconButton(Object& root) {
    const auto button = ui::Edit(root).Size(232).With<BasicDeckIconButton>();
    // The handler reads IconId at the time of the click, so it can be connected before SetData has
    // supplied an id.
    button.OnClick(*button, &BasicDeckIconButton::OnIconSelected);
    button->face = kit::AddFace(*button);
    button->deckIconBackground = kit::Surface(button, {.radius = theme::SmallRadius}).Fill(20);
    button->deckIconImage = kit::Picture(button).Fill(32);
}

}  // namespace

void BuildLayout(ChooseDeckIconScreen& screen) {
    const auto dialog = kit::Dialog(screen, "CHOOSE AN ICON").OnClose(screen, &ChooseDeckIconScreen::CloseScreen);
    screen.deckIcons = kit::Row(dialog, theme::LargeGap).CenterItems().GetObject();
    screen.deckIconTemplate = BuildIconButton;
}

}  // namespace tandor
