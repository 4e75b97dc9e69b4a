#pragma once

#include "platform/engine/render/scene/post_volume.h"
#include "platform/engine/render/texture.h"

namespace tandor::gfx {

/// Gives the glow of a picture at a quarter of its size. It holds until the next call.
Texture DrawBloom(const Texture& picture, const PostProfile& profile);

/// Stretches a picture over the bound target, with its glow if there is one.
void DrawPicture(const Texture& picture, const Texture& bloom, bool smoothEdges);

/// Copies a picture to the bound target in the form that textures have: top row first, with straight alpha.
void DrawAsTexture(const Texture& picture);

}  // namespace tandor::gfx
