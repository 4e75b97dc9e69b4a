#pragma once

#include <optional>

#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/drawing/sprite.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// A button whose cover shows a thing of the player's, such as the selected deck.
class CollectiblesButton : public BasicButton {
public:
    Ref<ui::Graphic> background;
    Ref<ui::Image> buttonImage;

    /// Without a colour the background is hidden.
    void SetButtonCoverImage(ui::Sprite sprite, std::optional<Color> color = {}) {
        buttonImage->sprite = std::move(sprite);
        background->SetActive(color.has_value());
        if (color) background->color = *color;
    }
};

}  // namespace tandor
