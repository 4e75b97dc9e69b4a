#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace tandor::gfx {

/// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// From the range 0 to 1.
constexpr std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}
constexpr Rgba ToRgba(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// A picture is damaged, of an unknown format or too large, or could not be saved.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels in main memory, row by row from the top. Whatever fails throws `PictureError`.
class Picture {
public:
    static constexpr int MAX_SIDE = 4096;

    Picture() = default;
    Picture(int width, int height, Rgba fill = {});

    /// Reads PNG or JPEG from any source: the size is checked before anything is unpacked.
    static Picture Decode(std::string_view bytes);
    /// Draws one of our own SVG files to fit a size, keeping its shape. A side of 0 follows from the other; with
    /// both 0 the file's own size is used.
    static Picture FromSvg(std::string_view svg, int width = 0, int height = 0);

    std::string EncodePng() const;
    /// Creates the folder if need be.
    void SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }

    Rgba& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    Rgba At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Rgba> Pixels() { return _pixels; }
    std::span<const Rgba> Pixels() const { return _pixels; }

    void FlipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

}  // namespace tandor::gfx
