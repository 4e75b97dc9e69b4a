#pragma once

#include <string_view>

#include "platform/base/describe.h"
#include "platform/engine/ui/drawing/sprite.h"

namespace tandor {

BOOST_DEFINE_ENUM_CLASS(VexelPodRarity, Common, Rare, Legendary, Epic)

/// How a loot pod of each rarity looks. Names are in lower case, and any unknown rarity looks common.
class VexelPodDatabaseSettings {
public:
    static Color GetColorByRarity(VexelPodRarity rarity);
    static ui::Sprite GetBigPodIconByRarity(VexelPodRarity rarity);
    static ui::Sprite GetPodIconWithGlowByRarity(VexelPodRarity rarity);

    static Color GetColorByRarity(std::string_view name) { return GetColorByRarity(Named(name)); }
    static ui::Sprite GetBigPodIconByRarity(std::string_view name) { return GetBigPodIconByRarity(Named(name)); }
    static ui::Sprite GetPodIconWithGlowByRarity(std::string_view name) {
        return GetPodIconWithGlowByRarity(Named(name));
    }

private:
    static VexelPodRarity Named(std::string_view name);
};

}  // namespace tandor
