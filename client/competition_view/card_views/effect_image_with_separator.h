#pragma once

#include <span>

#include "platform/engine/ui/widgets/image.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

/// One slot in a card's row of effect icons. Either image may be unset.
struct EffectImageWithSeparator {
    Ref<ui::Image> effectImage;
    Ref<ui::Graphic> separator;

    void SetEffectActive(bool active) const;
    void SetEffectImage(ui::Sprite sprite) const;
    void SetSeparatorActive(bool active) const;
};

/// Shows as many of the card's effects as there are slots, and hides the slots that are left over.
void ShowEffectIcons(std::span<const EffectImageWithSeparator> slots, const sim::CardData& card);

}  // namespace tandor
