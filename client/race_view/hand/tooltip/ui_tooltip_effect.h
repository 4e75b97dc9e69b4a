#pragma once

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// One effect in a card's tooltip: its icon and its number.
class UITooltipEffect : public ui::Widget {
public:
    Ref<ui::Image> cardEffectIcon;
    Ref<ui::Label> cardEffectText;

    void SetEffectIcon(ui::Sprite sprite) { cardEffectIcon->sprite = std::move(sprite); }
    void SetEffectText(std::string text) { cardEffectText->SetText(std::move(text)); }
    void SetEffectColor(Color color) { cardEffectIcon->color = color; }
};

}  // namespace tandor
