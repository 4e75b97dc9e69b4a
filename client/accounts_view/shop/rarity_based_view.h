#pragma once

#include <string>
#include <vector>

#include "client/app/databases/vexel_pod_database_settings.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// Shows the look of one rarity: its object, and its sprite and colour on the image.
class RarityBasedView : public Component {
public:
    struct RarityVisualSettings {
        std::string ArrayElementName;
        VexelPodRarity Rarity = VexelPodRarity::Common;
        Ref<Object> ObjectToActivate;
        ui::Sprite Sprite;
        Color Color = WHITE;
    };

    Ref<ui::Image> image;
    std::vector<RarityVisualSettings> raritySettings;

    void Initialize(VexelPodRarity rarity);
};

}  // namespace tandor
