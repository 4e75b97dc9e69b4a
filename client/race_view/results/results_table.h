#pragma once

#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

class SpriteDatabaseManager;

/// Shows a tournament's wins as a number and a picture, and its losses as emptied hearts.
class ResultsTable : public Component {
public:
    static constexpr const char* WINS_SPRITE_SUFIX = "result_table_wins_";

    Ref<ui::Label> winsText;
    Ref<ui::Image> winsImage;
    std::vector<Ref<ui::Image>> lossesImages;
    /// The registered one unless set.
    Ref<SpriteDatabaseManager> spriteDatabaseManager;

    /// A picture that is missing leaves the old one.
    void SetResults(int wins, int losses);
};

}  // namespace tandor
