#pragma once

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/render/texture.h"

namespace tandor::ui {

/// A shared handle to a picture for the UI; the default one is no picture. It is cheap to make and to copy: a file
/// is read when it is first measured or drawn, and an SVG is drawn at the size at which it is shown.
class Sprite {
public:
    /// The part of a texture that holds the picture. `uv.min` belongs to its lower left corner.
    struct Raster {
        gfx::Texture texture;
        Rect uv{{0, 1}, {1, 0}};
    };

    Sprite() = default;

    /// An SVG, PNG or JPEG asset, such as "art/ui/night_city.svg". One that cannot be read is logged and left blank.
    static Sprite Load(const std::string& assetPath);
    static Sprite FromSvg(std::string svg, std::string name = {});
    static Sprite FromTexture(gfx::Texture texture, std::string name = {});
    /// A white icon of the icon font, such as "rocket".
    static Sprite FromIcon(const std::string& name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The asset's path, the icon's name, or the name that it was given.
    const std::string& Name() const;
    bool IsIcon() const;

    /// The picture's own size, in canvas units.
    Vec2 Size() const;

    /// Pixels that are sharp when the whole picture is shown at this many pixels.
    Raster RasterFor(Vec2 pixels) const;

private:
    struct Data;
    struct Library;

    explicit Sprite(Data data);

    std::shared_ptr<Data> _data;
};

}  // namespace tandor::ui
