#include "client/race_view/results/results_table.h"

#include "client/app/service_locator.h"
#include "client/lobby/sprites/sprite_database_manager.h"
#include "platform/base/text.h"

namespace tandor {

void ResultsTable::SetResults(int wins, int losses) {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    winsText->SetText(ToText(wins));
    if (const ui::Sprite picture = sprites->GetSpriteById(WINS_SPRITE_SUFIX + ToText(wins)))
        winsImage->sprite = picture;

    const ui::Sprite empty = sprites->GetSpriteById("empty_heart");
    const ui::Sprite full = sprites->GetSpriteById("full_heart");
    if (!empty || !full) return;
    for (int i = 0; i < std::ssize(lossesImages); ++i) lossesImages[i]->sprite = i < losses ? empty : full;
}

}  // namespace tandor
