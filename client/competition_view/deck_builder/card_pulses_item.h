#pragma once

#include "client/competition/decks_service.h"
#include "platform/base/text.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The bar that counts a deck's cards of one pulse cost.
class CardPulsesItem : public Component {
public:
    Ref<ui::Fillable> slider;
    Ref<ui::Label> pulseCost;

    /// The cost that it counts.
    int Index = 0;

    /// An index of 0 keeps the one that it has.
    void SetEmpty(int index) {
        if (index != 0) Index = index;
        GetObject().SetActive(true);
        slider->fillAmount = 0;
    }

    void Setup(int count) {
        pulseCost->SetText(ToText(Index));
        slider->fillAmount =
            static_cast<float>(count) / static_cast<float>(std::max(DecksService::CardPerCustomDeck(), 1));
    }
};

}  // namespace tandor
