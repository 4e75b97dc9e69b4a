#pragma once

#include "client/app/databases/sprite_database.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The service that holds the sprite database, from the first menu scene on.
class SpriteDatabaseManager : public Component {
public:
    static constexpr const char* WHITE_MASK_ID = "white_mask";
    static constexpr const char* PIM_IMAGE = "drivon-pim";

    SpriteDatabase spriteDatabase;

    ui::Sprite GetSpriteById(std::string_view id) const { return spriteDatabase.GetSprite(id); }
    ui::Sprite GetSpriteByIdInCollection(std::string_view id, std::string_view collectionId) const {
        return spriteDatabase.GetSpriteInCollection(id, collectionId);
    }
    gfx::Texture GetTextureById(std::string_view id) const { return spriteDatabase.GetTexture(id); }

    /// The same from the service, or nothing in a program that has no window and loads no sprites, such as the ghost:
    /// what it would draw with them is never seen.
    static ui::Sprite FindSprite(std::string_view id);
    static ui::Sprite FindSpriteInCollection(std::string_view id, std::string_view collectionId);
    static gfx::Texture FindTexture(std::string_view id);

protected:
    void OnCreate() override;
};

}  // namespace tandor
