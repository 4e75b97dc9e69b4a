#pragma once

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

/// A compact view of a card, without its effects.
class CardContentUI : public Component {
public:
    Ref<ui::Label> cardNameSubtitle, pulsePipText, topPulsePipText, descriptionText, cardTypeText;
    Ref<ui::Image> cardImage, cardTypeIconInsideImage;

    void SetCardContent(const sim::CardData& card);
};

}  // namespace tandor
