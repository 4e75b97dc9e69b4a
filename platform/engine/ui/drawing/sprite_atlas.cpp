/*
 * Packs small pictures into shared texture pages. PlaceInAtlas sends a picture to the current
 * page, which frames it, finds a shelf and returns the texture with the picture's place on it.
 * When no shelf fits and no height is left, the page replaces itself with an empty one.
 */
#include "platform/engine/ui/drawing/sprite_atlas.h"

#include <algorithm>
#include <vector>

#include "platform/base/run_local.h"

namespace tandor::ui {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int MAX_SHARED_SIDE = 640;

/// Repeats the outermost pixels all round, so that smooth sampling never reaches a neighbour.
gfx::Picture WithBorder(const gfx::Picture& picture) {
    gfx::Picture framed(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) {
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.Width() - 1), std::clamp(y - 1, 0, picture.Height() - 1));
        }
    }
    return framed;
}

/// A texture that is filled in shelves, each for pictures of about one height.
class Page {
public:
    Sprite::Raster Add(const gfx::Picture& picture) {
        const gfx::Picture framed = WithBorder(picture);
        // This must come before `_texture` is used, since ShelfFor may put a new page in its
        // place.
        Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
        _texture.Update(shelf.x, shelf.y, framed);

        // Steps over the border. A picture of 64 by 32 that comes first on a page gets a `uv` from
        // (1, 33) to (65, 1), divided by the page size.
        const Vec2 topLeft{shelf.x + 1, shelf.y + 1};
        shelf.x += framed.Width();
        const float texel = 1.0f / PAGE_SIZE;
        return {_texture,
                {(topLeft + Vec2{0, picture.Height()}) * texel, (topLeft + Vec2{picture.Width(), 0}) * texel}};
    }

private:
    struct Shelf {
        int x, y, height;
    };

    // A shelf 40 high takes heights from 21 to 40, so less than half of its height is wasted. With
    // the limit on shared sides, a framed picture is at most 642 each way and fits an empty page.
    Shelf& ShelfFor(int width, int height) {
        for (Shelf& shelf : _shelves) {
            if (height <= shelf.height && height * 2 > shelf.height && shelf.x + width <= PAGE_SIZE) return shelf;
        }
        if (_usedHeight + height > PAGE_SIZE) *this = {};
        _usedHeight += height;
        return _shelves.emplace_back(0, _usedHeight - height, height);
    }

    gfx::Texture _texture{PAGE_SIZE, PAGE_SIZE};
    std::vector<Shelf> _shelves;
    int _usedHeight = 0;
};

RunLocal<Page> page;

}  // namespace

Sprite::Raster PlaceInAtlas(const gfx::Picture& picture) {
    if (std::max(picture.Width(), picture.Height()) > MAX_SHARED_SIDE) return {gfx::Texture(picture)};
    return page->Add(picture);
}

}  // namespace tandor::ui
