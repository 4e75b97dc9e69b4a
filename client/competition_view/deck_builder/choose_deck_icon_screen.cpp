/*
 * Lists the deck icons on offer and reports the one picked. Initialize makes a button for each id
 * and hands it OnIconSelected; a click sends the button's id there, which passes it to the
 * caller's callback and then closes the screen.
 */
#include "client/competition_view/deck_builder/choose_deck_icon_screen.h"

#include "client/app/service_locator.h"
#include "client/competition/decks_service.h"
#include "client/content/sprites/sprite_database_manager.h"

namespace tandor {

void BasicDeckIconButton::SetData(std::string iconId, bool selected, Callback<std::string> onClick) {
    face->selected = selected;
    IconId = std::move(iconId);
    _onClick = std::move(onClick);
    // The parameter was moved from above, so the id is read from the member from here on.
    deckIconImage->sprite =
        ServiceLocator::Get<SpriteDatabaseManager>()->GetSpriteByIdInCollection(IconId, "DeckBuilder");
    // An id that has no entry leaves the background colour as it was.
    for (const auto& [id, color] : DecksService::BGColors) {
        if (id == IconId) deckIconBackground->color = color;
    }
}

Task<> ChooseDeckIconScreen::Initialize(std::shared_ptr<ChooseDeckIconScreenContext> context) {
    _onSelected = context->OnSelected;
    deckIcons->DestroyChildren();
    for (const std::string& id : context->IconIds) {
        const auto button = deckIcons->AddChild(id, deckIconTemplate)->Get<BasicDeckIconButton>();
        button->SetData(id, id == context->SelectedId, {*this, &ChooseDeckIconScreen::OnIconSelected});
    }
    return {};
}

void ChooseDeckIconScreen::OnIconSelected(std::string newIconId) {
    _onSelected(std::move(newIconId));
    CloseScreen();
}

}  // namespace tandor
