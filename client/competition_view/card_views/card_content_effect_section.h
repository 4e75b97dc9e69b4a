#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

/// One effect of a card, with its number.
class CardEffectUI : public Component {
public:
    Ref<ui::Image> effectIcon;
    Ref<ui::Label> effectNameText, effectValueText;

    void SetEffect(ui::Sprite icon, std::string description, std::string value);
};

/// Lists those effects of a card that have a number to show.
class CardContentEffectSection : public Component {
public:
    std::vector<Ref<CardEffectUI>> cardEffectUIs;

    void ShowEffectSection(const sim::CardData& card);
};

}  // namespace tandor
