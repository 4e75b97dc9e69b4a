/*
 * Opens the icon chooser with the working deck's present icon and the custom icon names, and takes
 * the chosen id back through a callback that stores it in the deck and redraws the icon.
 */
#include "client/competition/decks_service.h"
#include "client/competition_view/deck_builder/choose_deck_icon_screen.h"
#include "client/competition_view/deck_builder/deck_builder_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {

void DeckBuilderScreen::OnIconChange() {
    const auto& icons = DecksService::CustomIconNames;
    TandorScreenManager::Open<ChooseDeckIconScreen>(ChooseDeckIconScreenContext{
        _deck->IconId, {icons.begin(), icons.end()}, {*this, &DeckBuilderScreen::OnIconChosen}});
}

void DeckBuilderScreen::OnIconChosen(std::string iconId) {
    _deck->IconId = std::move(iconId);
    ShowIcon();
}

}  // namespace tandor
