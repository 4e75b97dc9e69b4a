#pragma once

#include "platform/engine/ui/drawing/sprite.h"

namespace tandor::ui {

/// Puts a small picture on a page that it shares with others, so that they draw together; a large one gets a texture
/// of its own. A full page is freed with the last raster on it.
Sprite::Raster PlaceInAtlas(const gfx::Picture& picture);

}  // namespace tandor::ui
