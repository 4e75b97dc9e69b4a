/*
 * Applies the settings entry of one rarity: its object goes on, the others go off, and the image,
 * if there is one, is restyled.
 */
#include "client/accounts_view/shop/rarity_based_view.h"

#include <algorithm>

#include "platform/base/log.h"

namespace tandor {

void RarityBasedView::Initialize(VexelPodRarity rarity) {
    // All go off before one goes on, so no object of an earlier rarity stays active.
    for (const RarityVisualSettings& settings : raritySettings) {
        if (settings.ObjectToActivate) settings.ObjectToActivate->SetActive(false);
    }
    const auto found = std::ranges::find(raritySettings, rarity, &RarityVisualSettings::Rarity);
    // The image keeps its earlier sprite and colour in this case.
    if (found == raritySettings.end()) {
        Log::Error("Settings for rarity {0} not found in {1}", EnumName(rarity), GetObject().name);
        return;
    }
    if (found->ObjectToActivate) found->ObjectToActivate->SetActive(true);
    if (image) {
        image->sprite = found->Sprite;
        image->color = found->Color;
    }
}

}  // namespace tandor
