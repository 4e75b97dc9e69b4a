/*
 * Shows a card's effects in a row of slots that was built beforehand. ShowEffectIcons walks the
 * slots, not the effects, so effects beyond the last slot are dropped and an empty row does
 * nothing. The setters skip images that are unset, such as the separator of the first slot.
 */
#include "client/competition_view/card_views/effect_image_with_separator.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"

namespace tandor {

void EffectImageWithSeparator::SetEffectActive(bool active) const {
    if (effectImage) effectImage->SetActive(active);
}

void EffectImageWithSeparator::SetEffectImage(ui::Sprite sprite) const {
    if (effectImage) effectImage->overrideSprite = std::move(sprite);
}

void EffectImageWithSeparator::SetSeparatorActive(bool active) const {
    if (separator) separator->SetActive(active);
}

void ShowEffectIcons(std::span<const EffectImageWithSeparator> slots, const sim::CardData& card) {
    const std::vector<std::string> effects = card.EffectDescriptions();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With two effects and three slots, slots 0 and 1 show and slot 2 hides along with its
        // separator. The same test guards the read of effects[i] below.
        const bool used = i < effects.size();
        slots[i].SetEffectActive(used);
        slots[i].SetSeparatorActive(used);
        if (used) slots[i].SetEffectImage(SpriteDatabaseManager::FindSprite(effects[i]));
    }
}

}  // namespace tandor
