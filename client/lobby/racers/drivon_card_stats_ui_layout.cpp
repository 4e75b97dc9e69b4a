/*
 * Builds the four score rows as a column, each with a line of words above a bar, and stores the
 * widgets in the view for Initialize to fill.
 */
#include "client/kit/kit.h"
#include "client/lobby/racers/drivon_card_stats_ui.h"

namespace tandor {

void BuildLayout(DrivonCardStatsUI& view, float textSize) {
    // Matched to `stats` by index alone, so a change of order or count here must be made there and
    // in Initialize too.
    constexpr std::pair<const char*, Color> LOOKS[] = {{"MAX SPEED", theme::Cyan},
                                                       {"ACCELERATION", theme::Pink},
                                                       {"DURABILITY", theme::Green},
                                                       {"WILLPOWER", theme::Amber}};

    // Spacing follows the text: a size of 20 gives gaps of 14, scores of size 24 and bars of 10.
    const auto rows = ui::Edit(view).AsColumn(textSize * 0.7f);
    for (std::size_t index = 0; index < view.stats.size(); ++index) {
        const auto& [name, color] = LOOKS[index];
        const auto row = kit::Column(rows, 4).Named(name);
        const auto words = kit::Row(row, 2);
        kit::Text(words, name, theme::Caption.Sized(textSize)).Flex();
        view.stats[index].barText = kit::Text(words, theme::Subheading.Sized(textSize + 4));
        view.stats[index].maxValueText = kit::Text(words, theme::Caption.Sized(textSize));
        view.stats[index].bar = kit::ProgressBar(row, color, textSize / 2);
    }
}

}  // namespace tandor
