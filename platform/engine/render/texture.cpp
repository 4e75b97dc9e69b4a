/*
 * Keeps pixels in main memory until the texture is first needed by OpenGL, then uploads them and
 * frees the buffer. `Update` writes to whichever of the two places holds the pixels at the time,
 * and `Bind` uploads if need be and rebuilds stale mipmaps. A texture without data has size 0 and
 * binds as a single white pixel.
 */
#include "platform/engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/run_local.h"
#include "platform/engine/render/gl/gl.h"

namespace tandor::gfx {

struct Texture::Data {
    int width;
    int height;
    TextureFormat format;
    TextureOptions options;
    /// The pixels until they are uploaded; empty means all zeroes.
    std::vector<std::uint8_t> waiting;
    // Empty until the upload; testing it tells whether `waiting` or OpenGL holds the pixels.
    gl::Name name;
    bool mipmapsStale = true;

    std::size_t Bytes(int columns, int rows = 1) const {
        // Widened before multiplying, so that large sizes do not overflow an `int`.
        return static_cast<std::size_t>(columns) * rows * (format == TextureFormat::Rgba ? 4 : 1);
    }

    GLenum Layout() const { return format == TextureFormat::Rgba ? GL_RGBA : GL_RED; }

    void Upload() {
        name = gl::Name(glGenTextures, glDeleteTextures);
        glBindTexture(GL_TEXTURE_2D, name);
        // Supplies the zeroes if nothing was ever written; `glTexImage2D` reads the full size from
        // this buffer.
        waiting.resize(Bytes(width, height));
        glTexImage2D(GL_TEXTURE_2D, 0, format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, Layout(),
                     GL_UNSIGNED_BYTE, waiting.data());
        // Assigning a new vector gives the memory back, which `clear` would not.
        waiting = std::vector<std::uint8_t>();

        // OpenGL's default filter expects mipmaps, and a texture without them would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
};

namespace {

struct White {
    Texture texture{Picture(1, 1, {255, 255, 255, 255})};
};

RunLocal<White> white;

/// Uploads go through a unit that nothing draws from, so that they never disturb a bound texture.
void SelectUploadUnit() {
    glActiveTexture(GL_TEXTURE15);
}

}  // namespace

Texture::Texture(const Picture& picture, TextureOptions options)
    : Texture(picture.Width(), picture.Height(), TextureFormat::Rgba, options) {
    Update(0, 0, picture);
}

Texture::Texture(int width, int height, TextureFormat format, TextureOptions options)
    : _data(std::make_shared<Data>(width, height, format, options)) {
    // No pixels have been allocated by now, so a negative size has not yet been used for anything.
    if (width < 0 || height < 0) throw std::out_of_range("A texture cannot have a negative size.");
}

int Texture::Width() const {
    return _data ? _data->width : 0;
}
int Texture::Height() const {
    return _data ? _data->height : 0;
}
TextureFormat Texture::Format() const {
    return _data ? _data->format : TextureFormat::Rgba;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) const {
    // Subtracting from the texture's size, instead of adding `x` and `width`, cannot overflow, as
    // negative values are ruled out first.
    const bool fits = _data && std::min({x, y, width, height}) >= 0 && width <= Width() - x && height <= Height() - y;
    if (!fits || bytes.size() != _data->Bytes(width, height))
        throw std::out_of_range("The pixels do not fit the texture.");
    // An area without width or height fits, but has no first byte to point at.
    if (bytes.empty()) return;

    Data& data = *_data;
    data.mipmapsStale = true;
    if (data.name) {
        SelectUploadUnit();
        glBindTexture(GL_TEXTURE_2D, data.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, data.Layout(), GL_UNSIGNED_BYTE, bytes.data());
        return;
    }
    // Changes the size only on the first write; later ones keep what is already there.
    data.waiting.resize(data.Bytes(data.width, data.height));
    for (int row = 0; row < height; ++row) {
        // The source rows are packed tightly, while the target rows are as wide as the texture. In
        // an RGBA texture 10 wide, x = 2 and y = 3 start at byte 120 + 8 = 128.
        std::copy_n(&bytes[data.Bytes(width, row)], data.Bytes(width),
                    &data.waiting[data.Bytes(data.width, y + row) + data.Bytes(x)]);
    }
}

void Texture::Update(int x, int y, const Picture& picture) const {
    const auto pixels = picture.Pixels();
    Update(x, y, picture.Width(), picture.Height(),
           {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

unsigned Texture::GlName() const {
    if (!_data) return white->texture.GlName();
    if (!_data->name) {
        SelectUploadUnit();
        _data->Upload();
    }
    return _data->name;
}

void Texture::Bind(int unit) const {
    // Fetched before the unit is selected, because a first upload switches to the upload unit.
    const GLuint name = GlName();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // The exchange tests and clears the flag in one step, so many updates between two binds cost
    // one rebuild.
    if (_data && _data->options.mipmaps && std::exchange(_data->mipmapsStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace tandor::gfx
