/*
 * Composes each picture in a single surface by blitting the actors at the poses that the
 * storyboard gives for that time. Pictures and captions are rasterised on first use and kept, so
 * later frames mostly just blend. The painter refers to the board and finds captions by their
 * address, so the board must outlive it and stay unchanged.
 */
#include "tools/film/painter.h"

#include <cmath>
#include <stdexcept>

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tandor::film {
namespace {

/// Takes a surface over, in the frame's own pixel format, which SDL blends fastest.
std::shared_ptr<SDL_Surface> Own(SDL_Surface* surface, const std::string& name) {
    // Callers pass on the result of a load unchecked, so a failed one ends here with SDL's
    // message.
    if (!surface) throw std::runtime_error(name + ": " + SDL_GetError());
    std::shared_ptr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0),
                                           SDL_FreeSurface);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

Painter::Painter(const Storyboard& board, std::string fontPath)
    : _board(board),
      _fontPath(std::move(fontPath)),
      _frame(Own(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888), "frame")) {
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
}

const void* Painter::Paint(float time) {
    // Later actors cover earlier ones. The frame is not cleared, so pixels that no actor covers
    // keep their last colour.
    for (const Actor& actor : _board.actors) {
        for (const Pose& pose : _board.PosesAt(actor, time)) Draw(actor, pose);
    }
    return _frame->pixels;
}

void Painter::Draw(const Actor& actor, const Pose& pose) {
    SDL_Surface& surface = actor.caption ? Lettering(*actor.caption) : Picture(actor.picturePath, pose.scale);
    // A pose gives the centre: a surface of 100 by 40 at (200, 100) has its corner at (150, 80).
    SDL_Rect place{static_cast<int>(std::lround(pose.x)) - surface.w / 2,
                   static_cast<int>(std::lround(pose.y)) - surface.h / 2};
    // Set for each draw, because the kept surface is shared by poses of different alpha.
    SDL_SetSurfaceAlphaMod(&surface, static_cast<Uint8>(pose.alpha * 255));
    SDL_BlitSurface(&surface, nullptr, _frame.get(), &place);
}

SDL_Surface& Painter::Picture(const std::string& path, float scale) {
    const auto rasterised = [&](int width) -> SDL_Surface& {
        Surface& surface = _picturesByPathAndWidth[{path, width}];
        if (!surface) {
            SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
            // Width 0 means the natural size, and height 0 follows from the width.
            surface = Own(file ? IMG_LoadSizedSVG_RW(file, width, 0) : nullptr, path);
            SDL_RWclose(file);
        }
        return *surface;
    };
    SDL_Surface& natural = rasterised(0);
    // Scaling rasterises the SVG anew, so it stays sharp. A picture 100 wide at scale 0.337 is
    // kept under width 33, which nearby scales share. The minimum also keeps a tiny scale from
    // reaching 0, the key of the natural size.
    return scale == 1 ? natural : rasterised(std::max(2, static_cast<int>(static_cast<float>(natural.w) * scale)));
}

SDL_Surface& Painter::Lettering(const Caption& caption) {
    Surface& surface = _letterings[&caption];
    if (!surface) {
        const std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(_fontPath.c_str(), caption.size),
                                                                  TTF_CloseFont);
        // Each cast keeps the low byte: 0xF3F2FF gives F3, F2 and FF.
        const SDL_Color colour{static_cast<Uint8>(caption.colour >> 16), static_cast<Uint8>(caption.colour >> 8),
                               static_cast<Uint8>(caption.colour), SDL_ALPHA_OPAQUE};
        surface = Own(font ? TTF_RenderUTF8_Blended(font.get(), caption.text.c_str(), colour) : nullptr, _fontPath);
    }
    return *surface;
}

}  // namespace tandor::film
