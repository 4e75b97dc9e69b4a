/*
 * Shows a result in two steps: the wins as text, which needs no sprites, and then the wins picture
 * and the hearts, which are looked up by id in the sprite database.
 */
#include "client/race_view/results/results_table.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/text.h"

namespace tandor {

void ResultsTable::SetResults(int wins, int losses) {
    winsText->SetText(ToText(wins));
    if (!spriteDatabaseManager) spriteDatabaseManager = ServiceLocator::TryGet<SpriteDatabaseManager>();
    // A program that loads no pictures shows the number alone.
    if (!spriteDatabaseManager) return;

    // The id is the prefix plus the number: 3 wins look for "result_table_wins_3".
    if (const ui::Sprite picture = spriteDatabaseManager->GetSpriteById(WINS_SPRITE_SUFIX + ToText(wins)))
        winsImage->sprite = picture;

    const ui::Sprite empty = spriteDatabaseManager->GetSpriteById("empty_heart");
    const ui::Sprite full = spriteDatabaseManager->GetSpriteById("full_heart");
    if (!empty || !full) return;
    // Hearts empty from the front: with 3 images and 1 loss, image 0 is empty and images 1 and 2
    // are full.
    for (int i = 0; i < std::ssize(lossesImages); ++i) lossesImages[i]->sprite = i < losses ? empty : full;
}

}  // namespace tandor
