#pragma once

#include "client/competition_view/card_views/card_content_new.h"
#include "platform/engine/ui/widgets/control.h"

namespace tandor {

/// Shows one card in full over the deck builder, and offers to add or remove it.
class DeckCardInfoPopup : public Component {
public:
    Ref<CardContent_New> cardContent;
    Ref<ui::Button> addButton, removeButton;

    void ShowPopup(const sim::CardData& card, bool showAdd, bool showRemove, Callback<const sim::CardData&> callback);
    void OnButtonClicked();
    void HidePopup();

private:
    sim::CardData _data;
    Callback<const sim::CardData&> _callback;
};

}  // namespace tandor
