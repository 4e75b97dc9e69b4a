#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/engine/render/picture.h"

namespace tandor::gfx {

/// `Single` has one byte a pixel, which shaders read as red.
enum class TextureFormat { Rgba, Single };

/// How a texture is sampled. It is always filtered smoothly.
struct TextureOptions {
    bool repeat = false;
    /// For pictures drawn well below their size.
    bool mipmaps = false;
};

/// A shared handle to a picture on the graphics card; copies name the same texture. The pixels go up when it is
/// first drawn, so a headless run never touches GL. The top row is at v = 0, and alpha is straight.
class Texture {
public:
    /// No texture; it draws as plain white.
    Texture() = default;
    explicit Texture(const Picture& picture, TextureOptions options = {});
    /// A texture of zeroes.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba, TextureOptions options = {});

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

    int Width() const;
    int Height() const;
    TextureFormat Format() const;

    /// Replaces a rectangle, measured from the top left, with tightly packed rows. Throws `std::out_of_range` if it
    /// does not fit.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) const;
    void Update(int x, int y, const Picture& picture) const;

    /// For drawing code: these need a GL context.
    void Bind(int unit = 0) const;
    unsigned GlName() const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

}  // namespace tandor::gfx
