#pragma once

#include "client/lobby/racers/drivon_card_stats_ui.h"

namespace tandor {

/// A racer's scores and, for an NFT racer, the rarity and trait of each body part.
class DrivonTraitsStatisticsPanel : public Component {
public:
    /// The labels of one body part.
    struct RarityAndType {
        Ref<ui::Label> rarity, type;
    };

    Ref<DrivonCardStatsUI> stats;
    Ref<Object> traitsPanel;
    RarityAndType face, top_body, bottom_body, shoulders, arms, legs;

    void ConfigureStatisticsPanel(const BotData& data);
};

}  // namespace tandor
