/*
 * Builds the client's picture lists from the asset folder and answers lookups by id. FromAssets
 * fills the sprite collections first from the icon table and then from the files under
 * art/sprites, and it loads the textures into a flat list of their own. The lookups scan those
 * lists in order, so the first match wins and an icon hides a file of the same id in a later
 * collection.
 */
#include "client/app/databases/sprite_database.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/json.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

constexpr const char* ICON_TABLE = "art/sprites/icons.json";

/// By collection and id, the name of an icon of the icon font.
using IconTable = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

// The pointer leads into the vector, so it holds only until that vector changes. Null means that
// no item has the id.
template <class T>
const T* FindPicture(const std::vector<SpriteDatabaseItem<T>>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &SpriteDatabaseItem<T>::id);
    return found == items.end() ? nullptr : &found->sprite;
}

const SpriteDatabase::SpriteCollectionData* FindCollection(
    const std::vector<SpriteDatabase::SpriteCollectionData>& collections, std::string_view name) {
    const auto found = std::ranges::find(collections, name, &SpriteDatabase::SpriteCollectionData::CollectionName);
    return found == collections.end() ? nullptr : &*found;
}

// Turns the null of a failed search into a logged error and a default-constructed picture, so
// callers get a value either way.
template <class T>
T FoundOrEmpty(const T* picture, std::string_view id) {
    if (picture) return *picture;
    Log::Error("There no item in SpriteDatabase with id {0}", id);
    return {};
}

}  // namespace

SpriteDatabase SpriteDatabase::FromAssets() {
    SpriteDatabase database;
    for (const auto& [name, icons] : ReadStrictJson<IconTable>(AssetFiles::Read(ICON_TABLE), ICON_TABLE)) {
        database.collection.push_back({name, {}});
        for (const auto& [id, icon] : icons)
            database.collection.back().Sprites.push_back({id, ui::Sprite::FromIcon(icon)});
    }
    for (const std::filesystem::path file : AssetFiles::List("art/sprites")) {
        // The icon table lies in the folder being listed. Without this skip it would be loaded as
        // a sprite "icons" in a collection "sprites".
        if (file == ICON_TABLE) continue;
        // The folder right above the file names the collection: art/sprites/pods/gold.svg becomes
        // id "gold" in "pods".
        const std::string name = file.parent_path().filename();
        if (!FindCollection(database.collection, name)) database.collection.push_back({name, {}});
        database.collection.back().Sprites.push_back({file.stem(), ui::Sprite::Load(file)});
    }
    // Textures have no collections, so only the file name without its extension tells them apart.
    for (const std::filesystem::path file : AssetFiles::List("art/textures")) {
        const gfx::Picture picture = gfx::Picture::FromSvg(AssetFiles::Read(file.string()));
        database.textureCollection.push_back({file.stem(), gfx::Texture(picture, {.mipmaps = true})});
    }
    return database;
}

ui::Sprite SpriteDatabase::GetSprite(std::string_view id) const {
    for (const SpriteCollectionData& sprites : collection) {
        if (const ui::Sprite* sprite = FindPicture(sprites.Sprites, id)) return *sprite;
    }
    return FoundOrEmpty<ui::Sprite>(nullptr, id);
}

ui::Sprite SpriteDatabase::GetSpriteInCollection(std::string_view id, std::string_view collectionId) const {
    const SpriteCollectionData* sprites = FindCollection(collection, collectionId);
    const ui::Sprite* sprite = sprites ? FindPicture(sprites->Sprites, id) : nullptr;
    // An entry that is found but holds an empty sprite is treated like a missing one. If no
    // collection has the id at all, GetSprite logs a second error.
    if (sprite && *sprite) return *sprite;

    Log::Error("There no item in SpriteDatabase with id {0} in collection {1}", id, collectionId);
    return GetSprite(id);
}

gfx::Texture SpriteDatabase::GetTexture(std::string_view id) const {
    return FoundOrEmpty(FindPicture(textureCollection, id), id);
}

}  // namespace tandor
