#include "client/race_view/results/results_table.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/text.h"

namespace tandor {

void ResultsTable::SetResults(int wins, int losses) {
    winsText->SetText(ToText(wins));
    if (const ui::Sprite picture = SpriteDatabaseManager::FindSprite(WINS_SPRITE_SUFIX + ToText(wins)))
        winsImage->sprite = picture;

    const ui::Sprite empty = SpriteDatabaseManager::FindSprite("empty_heart");
    const ui::Sprite full = SpriteDatabaseManager::FindSprite("full_heart");
    if (!empty || !full) return;
    for (int i = 0; i < std::ssize(lossesImages); ++i) lossesImages[i]->sprite = i < losses ? empty : full;
}

}  // namespace tandor
