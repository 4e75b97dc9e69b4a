#pragma once

#include "platform/engine/ui/drawing/sprite.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// How a picture meets a box of another shape.
enum class Fit {
    Contain,  ///< All of it shows.
    Cover,    ///< It fills the box, and what sticks out is cut off.
    Stretch,
};

/// Shows a sprite, tinted by `color`; with none it shows nothing.
class Image : public Fillable {
public:
    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    Fit fit = Fit::Contain;
    /// The part of the sprite that shows, from 0 at its lower left corner to 1.
    Rect uv{{0, 0}, {1, 1}};
    /// Above 0, the sprite is stretched in nine slices, with edges this wide.
    float sliceBorder = 0;
    float radius = 0;
    /// A promise that the sprite has no see-through parts, which lets a backdrop hide what lies behind for free.
    bool opaque = false;

    explicit Image(Sprite shown = {}, Fit howToFit = Fit::Contain) : sprite(std::move(shown)), fit(howToFit) {}

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void Paint(Painter& painter, Vec2 size) override;
    bool IsOpaque() const override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool TakeSizeChange() override { return Renew(_seen, ShownSprite()); }

private:
    Sprite _seen;
};

/// An image that shows an icon of the icon font by its name, such as "rocket".
class Icon final : public Image {
public:
    explicit Icon(const std::string& name = {}) {
        SetIcon(name);
        blocksPointer = false;
    }

    void SetIcon(const std::string& name) { sprite = name.empty() ? Sprite() : Sprite::FromIcon(name); }
};

}  // namespace tandor::ui
