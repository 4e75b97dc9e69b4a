#pragma once

#include <map>
#include <memory>

#include <SDL.h>

#include "tools/film/storyboard.h"

namespace tandor::film {

/// Draws the frames of a storyboard.
class Painter {
public:
    Painter(const Storyboard& board, std::string fontPath);

    /// The frame at a time, as WIDTH by HEIGHT words of 0xAARRGGBB. It is valid until the next call.
    const void* Paint(float time);

private:
    using Surface = std::shared_ptr<SDL_Surface>;

    void Draw(const Actor& actor, const Pose& pose);
    SDL_Surface& Picture(const std::string& path, float scale);
    SDL_Surface& Lettering(const Caption& caption);

    const Storyboard& _board;
    std::string _fontPath;
    Surface _frame;
    std::map<std::pair<std::string, int>, Surface> _picturesByPathAndWidth;
    std::map<const Caption*, Surface> _letterings;
};

}  // namespace tandor::film
