#pragma once

#include "platform/base/text.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

/// Spells a card out in full while the pointer is over it, on test tracks.
class TestCardInfoUIController : public ui::Widget {
public:
    std::string DefaultLabel = "<b>!name</b>\nCost: !cost\nDuration: !duration\n!description";
    Ref<ui::Label> Label;

    void Show(const sim::CardData& card) {
        std::string text = Replace(DefaultLabel, "!name", card.DisplayName);
        text = Replace(text, "!cost", ToText(card.PulseCost));
        text = Replace(text, "!duration", ToText(card.LifetimeDuration));
        Label->SetText(Replace(text, "!description", card.Description()));
        SetActive(true);
    }

    void Hide() { SetActive(false); }
};

}  // namespace tandor
