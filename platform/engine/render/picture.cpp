/*
 * Decodes PNG, JPEG and SVG data into RGBA pixels through SDL_image, and encodes pixels as PNG.
 * For PNG and JPEG, the size is read from the header and checked before the decoder runs, so a
 * huge picture is refused before its pixels are allocated. Decoded surfaces all pass through
 * Adopt, which owns and converts them. Failures found on the way are thrown as PictureError.
 */
#include "platform/engine/render/picture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <SDL_image.h>

namespace tandor::gfx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::size_t MAX_FILE_BYTES = 64 << 20;
// The length is given because the text contains zero bytes, where a plain literal would be cut
// off. It reaches through the name of the first chunk, so the width follows at byte 16 and the
// height at 20.
constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";

[[noreturn]] void FailDamaged() {
    throw PictureError("The picture is damaged.");
}

// Takes 64 bits so that a large unsigned size from a file cannot turn negative. Zero passes here
// and is refused later, in Adopt.
void CheckSize(std::int64_t width, std::int64_t height) {
    if (width < 0 || height < 0 || width > Picture::MAX_SIDE || height > Picture::MAX_SIDE) {
        throw PictureError("The picture is too large.");
    }
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    // The checked read throws at the end of the data, which is also what ends the walk through a
    // JPEG without a frame header.
    if (at + count > bytes.size()) FailDamaged();
    std::uint32_t value = 0;
    // Without the cast, a signed byte such as 0xff would fill the upper bits with ones. The bytes
    // 1 and 2 give 258.
    for (char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Walks the segments of a JPEG file to its frame header.
void CheckJpegSize(std::string_view bytes) {
    // Starts behind the two bytes that open the file.
    for (std::size_t at = 2;;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        // These two tables have numbers within the range of the frame headers and must be told
        // apart from them.
        const bool isTable = marker == 0xffc4 || marker == 0xffcc;
        const bool hasLength = marker >= 0xffc0 && (marker < 0xffd0 || marker > 0xffda);
        // Markers may be preceded by extra 0xff bytes, so this moves on by one and looks again.
        if (marker == 0xffff) {
            ++at;
        } else if (!hasLength) {
            FailDamaged();
        } else if (marker <= 0xffcf && !isTable) {
            // Marker, length and one byte of precision come first, then the height at 5 and the
            // width at 7.
            return CheckSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        } else {
            // The stored length includes its own two bytes but not the marker's: a length of 16
            // moves on by 18.
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
}

Stream Read(std::string_view bytes) {
    if (bytes.size() > MAX_FILE_BYTES) throw PictureError("The picture is too large.");
    // The stream reads the caller's memory in place, so the bytes must outlive it. The size limit
    // above keeps the cast to int within range. SDL gives no stream for empty input, which is then
    // reported as damaged.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) FailDamaged();
    return stream;
}

Picture Adopt(SDL_Surface* decoded) {
    // Owned from the first line, so the surface is freed even if a later step throws.
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) FailDamaged();
    Picture picture(source->w, source->h);
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || picture.Empty()) FailDamaged();

    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, as a surface may pad its rows beyond the width.
        std::memcpy(&picture.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Rgba));
    }
    return picture;
}

// Makes a stream that appends to a string, which has to outlive it.
Stream AppendTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // SDL_RWclose only calls this function, so the stream must free itself here.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

Picture::Picture(int width, int height, Rgba fill) : _width(width), _height(height) {
    CheckSize(width, height);
    // Widened before multiplying, so that the product is not computed as an int.
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Picture Picture::Decode(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        CheckSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
        // The temporary stream lives to the end of the whole expression, so it is still open while
        // decoding.
        return Adopt(IMG_LoadPNG_RW(Read(bytes).get()));
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        CheckJpegSize(bytes);
        return Adopt(IMG_LoadJPG_RW(Read(bytes).get()));
    }
    throw PictureError("The picture is neither PNG nor JPEG.");
}

Picture Picture::FromSvg(std::string_view svg, int width, int height) {
    CheckSize(width, height);
    return Adopt(IMG_LoadSizedSVG_RW(Read(svg).get(), width, height));
}

std::string Picture::EncodePng() const {
    // SDL wants writable pixels and does not copy them, so this copy is declared before the
    // surface and outlives it.
    std::vector<Rgba> pixels = _pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    if (Empty() || !surface || IMG_SavePNG_RW(surface.get(), AppendTo(bytes).get(), 0) != 0) {
        throw PictureError("The picture could not be encoded.");
    }
    return bytes;
}

void Picture::SavePng(const std::string& path) const {
    // Encoded before the file is opened, so that a failure here leaves an existing file untouched.
    const std::string bytes = EncodePng();
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByTheWrite);
    // Flushing brings write errors out while they can still be tested; the stream's destructor
    // would drop them.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw PictureError("Could not write " + path);
}

void Picture::FlipVertically() {
    if (Empty()) return;
    // Swaps rows from both ends, and an odd middle row stays: with 5 rows, 0 and 4 swap, then 1
    // and 3.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace tandor::gfx
