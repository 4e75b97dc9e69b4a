#pragma once

#include <array>

#include "client/content/racers/bot_data.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A racer's four scores, each as a bar out of the best that the balancing allows.
class DrivonCardStatsUI : public Component {
public:
    /// The widgets of one score.
    struct Stat {
        Ref<ui::Fillable> bar;
        Ref<ui::Label> barText, maxValueText;
    };

    /// In the order of `DrivonAttributeType`.
    std::array<Stat, 4> stats;

    /// Throws std::out_of_range for balancing that names an unknown attribute.
    void Initialize(const BotData& botData);
};

void BuildLayout(DrivonCardStatsUI& view, float textSize);

}  // namespace tandor
