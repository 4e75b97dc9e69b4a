#pragma once

#include "platform/engine/animation/curve.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// One layer of the minimap: the track's picture, or a point that carries a marker round it.
class MinimapAnimator : public Component {
public:
    /// From a fraction of the lap to a place in the picture, measured from its middle.
    Curve<Vec2> clip = Vec2(0);
    Ref<ui::Box> avatarTransform;
    Ref<ui::Image> image;
    float offset = 0.01f;

    void SetAsBackground() { image->SetActive(true); }
    void SetAvatar(Object& marker) {
        image->SetActive(false);
        marker.SetParent(avatarTransform->GetObject());
    }

    void MoveFrame(float lapFraction) { avatarTransform->position = clip.At(offset + lapFraction); }
    void ChangeSiblingPosition(int position) {
        if (GetObject().SiblingIndex() != position) GetObject().SetSiblingIndex(position);
    }
};

}  // namespace tandor
