#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

/// A compact view of a card, without its effects.
class CardContentUI : public Component {
public:
    /// The picture that stands for each card type among the letters of a text.
    static constexpr std::pair<std::string_view, std::string_view> IconsTypeTags[] = {
        {"Special", R"(<sprite="UI_TEX_Effect_Special" index=0>)"},
        {"Offensive", R"(<sprite="UI_TEX_TypeAttack" index=0>)"},
        {"Defensive", R"(<sprite="UI_TEX_TypeDef" index=0>)"},
        {"Remix", R"(<sprite="UI_TEX_TypeRemix" index=0>)"},
    };

    Ref<ui::Label> cardNameSubtitle, pulsePipText, topPulsePipText, descriptionText, cardTypeText;
    Ref<ui::Image> cardImage, cardTypeIconInsideImage;

    void SetCardContent(const sim::CardData& card);
    /// This view shows no effect.
    void SetPrimaryEffect(const sim::CardData&) {}
};

}  // namespace tandor
