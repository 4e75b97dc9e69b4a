/*
 * Keeps the data behind sprite handles and produces their pixels on demand. Load and FromIcon
 * share one Data per name through the Library, while FromSvg and FromTexture make a new one on
 * each call. Size and RasterFor first call Open, which settles a file as either an SVG or finished
 * pixels; an SVG is then rasterised by RasterAt, which keeps a few scales for reuse. A failure
 * turns the sprite into blank pixels for good.
 */
#include "platform/engine/ui/drawing/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/ui/drawing/sprite_atlas.h"

namespace tandor::ui {
namespace {

constexpr Vec2 ICON_SIZE{48, 48};
constexpr std::size_t MAX_RASTERS = 4;

/// A raster serves while it has between these many texels to a pixel.
constexpr float COARSEST = 0.95f;
constexpr float FINEST = 1.7f;

/// The room to grow that is given to a picture which was already seen at another size.
constexpr float HEADROOM = 1.25f;

// Skips the equals sign and the opening quote, then reads numbers that are one character apart, up
// to the first thing that is no number: `viewBox="0 0 64 32"` gives 0, 0, 64 and 32. The callers'
// leading space in " width" keeps "stroke-width" from matching.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
    std::vector<float> numbers;
    const std::size_t at = tag.find(attribute + "=");
    if (at == std::string_view::npos) return numbers;

    for (std::size_t next = at + attribute.size() + 2; next < tag.size();) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + next, tag.data() + tag.size(), number);
        if (error != std::errc{}) break;
        numbers.push_back(number);
        next = end - tag.data() + 1;
    }
    return numbers;
}

/// Reads the root tag alone, since drawing a picture just to measure it takes milliseconds.
Vec2 SizeOfSvg(std::string_view svg) {
    // Without a root tag `find` returns `npos`, which must be cut to the length before it can be
    // removed. The text is then empty and ends in the exception below.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const auto width = NumbersOf(tag, " width");
    const auto height = NumbersOf(tag, " height");
    const auto view = NumbersOf(tag, "viewBox");

    Vec2 size{};
    if (view.size() >= 4) size = {view[2], view[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (!(size.x > 0 && size.y > 0)) throw gfx::PictureError("The picture states no size.");
    return size;
}

}  // namespace

struct Sprite::Data {
    enum class Kind { File, Svg, Pixels, Icon };

    struct ScaledRaster {
        float scale;
        Raster raster;
    };

    Kind kind;
    std::string name;
    std::string svg;
    Vec2 size{};
    Raster pixels;
    std::vector<ScaledRaster> rasters;

    void Open() {
        if (kind == Kind::Pixels || size.x > 0) return;
        try {
            // Read turns a File into an Svg or Pixels, so the next test has to follow it to
            // measure a freshly read SVG in the same call.
            if (kind == Kind::File) Read();
            if (kind == Kind::Svg) size = SizeOfSvg(svg);
        } catch (const std::exception& error) {
            GiveUp(error);
        }
    }

    void Read() {
        std::string bytes = AssetFiles::Read(name);
        kind = name.ends_with(".svg") ? Kind::Svg : Kind::Pixels;
        if (kind == Kind::Svg) {
            svg = std::move(bytes);
        } else {
            pixels.texture = gfx::Texture(gfx::Picture::Decode(bytes), {.mipmaps = true});
            size = {pixels.texture.Width(), pixels.texture.Height()};
        }
    }

    // As Pixels without a texture, the sprite is blank and Open returns at once, so the error is
    // neither met nor logged again.
    void GiveUp(const std::exception& error) {
        Log::Error("The picture {0} cannot be shown: {1}", name, error.what());
        kind = Kind::Pixels;
    }

    // `scale` is in texels per unit of the picture's own size. A request for 2 is served by a
    // raster made at 1.9 to 3.4.
    Raster RasterAt(float scale) {
        const float largest = (gfx::Picture::MAX_SIDE - 1) / std::max(size.x, size.y);
        scale = std::min(scale, largest);
        for (const ScaledRaster& known : rasters) {
            if (known.scale >= scale * COARSEST && known.scale <= scale * FINEST) return known.raster;
        }

        // A first raster at scale 1 cannot serve 1.2, so the next is made at 1.5, which lasts up
        // to about 1.58. When the list is full, the raster made earliest goes.
        if (!rasters.empty()) scale = std::min(scale * HEADROOM, largest);
        if (rasters.size() == MAX_RASTERS) rasters.erase(rasters.begin());
        // The small addition keeps a product such as 99.9999 from being cut to 99.
        const int height = std::max(1, static_cast<int>(size.y * scale + 0.01f));
        return rasters.emplace_back(scale, PlaceInAtlas(gfx::Picture::FromSvg(svg, 0, height))).raster;
    }
};

struct Sprite::Library {
    // The key holds the kind that was asked for, which stays File even after Read has changed the
    // kind in the data. An icon and a file of the same name stay apart.
    std::map<std::pair<Data::Kind, std::string>, Sprite> sprites;

    static Sprite Find(Data::Kind kind, const std::string& name, Vec2 size) {
        static RunLocal<Library> library;
        Sprite& sprite = library->sprites[{kind, name}];
        if (!sprite) sprite = Sprite({.kind = kind, .name = name, .size = size});
        return sprite;
    }
};

Sprite::Sprite(Data data) : _data(std::make_shared<Data>(std::move(data))) {}

Sprite Sprite::Load(const std::string& assetPath) {
    return Library::Find(Data::Kind::File, assetPath, {});
}
Sprite Sprite::FromIcon(const std::string& name) {
    return Library::Find(Data::Kind::Icon, name, ICON_SIZE);
}

Sprite Sprite::FromSvg(std::string svg, std::string name) {
    return Sprite({.kind = Data::Kind::Svg, .name = std::move(name), .svg = std::move(svg)});
}

Sprite Sprite::FromTexture(gfx::Texture texture, std::string name) {
    if (!texture) return {};
    // The size has to be taken before the texture is moved away below.
    const Vec2 size{texture.Width(), texture.Height()};
    return Sprite({.kind = Data::Kind::Pixels, .name = std::move(name), .size = size, .pixels = {std::move(texture)}});
}

const std::string& Sprite::Name() const {
    static const std::string NONE;
    return _data ? _data->name : NONE;
}

bool Sprite::IsIcon() const {
    return _data && _data->kind == Data::Kind::Icon;
}

Vec2 Sprite::Size() const {
    if (!_data) return {};
    _data->Open();
    return _data->size;
}

Sprite::Raster Sprite::RasterFor(Vec2 pixels) const {
    if (!_data) return {};
    _data->Open();
    if (_data->kind != Data::Kind::Svg) return _data->pixels;
    try {
        // The larger ratio leaves neither side short of texels: a picture of 100 by 50 shown at
        // 200 by 200 gets scale 4. The size cannot be zero here, as Open leaves the kind at Svg
        // only if it found one.
        return _data->RasterAt(std::max(pixels.x / _data->size.x, pixels.y / _data->size.y));
    } catch (const gfx::PictureError& error) {
        _data->GiveUp(error);
        return {};
    }
}

}  // namespace tandor::ui
