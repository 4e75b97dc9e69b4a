#pragma once

#include "client/app/databases/template_database.h"
#include "platform/engine/ui/drawing/sprite.h"

namespace tandor {

/// A picture, a sprite or a texture, under an id.
template <class T>
struct SpriteDatabaseItem {
    std::string id;
    T sprite;
};

/// The client's fixed pictures by id. A missing one is logged as an error, and comes back empty.
struct SpriteDatabase {
    struct SpriteCollectionData {
        std::string CollectionName;
        std::vector<SpriteDatabaseItem<ui::Sprite>> Sprites;
    };

    std::vector<SpriteCollectionData> collection;
    std::vector<SpriteDatabaseItem<gfx::Texture>> textureCollection;

    /// Takes every art/sprites/<collection>/<id>.svg, the collections in alphabetical order, and every
    /// art/textures/<id>.svg. So adding a picture is adding a file. Those that are only an icon come first, from
    /// art/sprites/icons.json.
    static SpriteDatabase FromAssets();

    /// From the first collection that has the id.
    ui::Sprite GetSprite(std::string_view id) const;

    /// Falls back to `GetSprite`, after logging that the collection lacks it.
    ui::Sprite GetSpriteInCollection(std::string_view id, std::string_view collectionId) const;

    gfx::Texture GetTexture(std::string_view id) const;
};

}  // namespace tandor
