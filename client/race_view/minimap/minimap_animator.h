#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/curve.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// From a fraction of the lap to a place in the picture, measured from its middle.
struct MinimapClip {
    std::string name;
    Curve<Vec2> curve = Vec2(0);
};

/// One layer of the minimap: the track's picture, or a point that carries a marker round it. Its clip never plays
/// by itself: it stands still until it is sampled.
class MinimapAnimator : public Component {
public:
    /// The first carries the point once round the track.
    std::vector<MinimapClip> clips;
    Ref<ui::Box> avatarTransform;
    Ref<ui::Image> image;
    float offset = 0.01f;

    void SetAsBackground() { image->SetActive(true); }
    void SetAvatar(Object& marker) {
        image->SetActive(false);
        marker.SetParent(avatarTransform->GetObject());
    }

    void MoveFrame(float lapFraction) {
        if (const MinimapClip* clip = FindClip()) avatarTransform->position = clip->curve.At(offset + lapFraction);
    }
    void ChangeSiblingPosition(int position) {
        if (GetObject().SiblingIndex() != position) GetObject().SetSiblingIndex(position);
    }

    /// Empty when there is no such clip.
    std::string ClipIndexToName(int index) const {
        const MinimapClip* clip = GetClipByIndex(index);
        return clip ? clip->name : std::string();
    }
    const MinimapClip* GetClipByIndex(int index) const {
        return index >= 0 && index < std::ssize(clips) ? &clips[index] : nullptr;
    }

protected:
    /// The carrier starts at the beginning of the lap.
    void OnCreate() override {
        _clipName = ClipIndexToName(0);
        MoveFrame(0);
    }

private:
    const MinimapClip* FindClip() const {
        for (const MinimapClip& clip : clips) {
            if (clip.name == _clipName) return &clip;
        }
        return nullptr;
    }

    std::string _clipName;
};

}  // namespace tandor
