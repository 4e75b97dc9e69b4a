/*
 * Builds the bar as a row of two captioned columns, and gives it its colours, its dot template and
 * the roots of its rows. The rows stay empty until Show adds the dots.
 */
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/kit/kit.h"

namespace tandor {

ui::Node<WinsAndLosses_Bar> AddWinsAndLossesBar(ui::Parent parent, float dotSize) {
    const auto bar = ui::Add<WinsAndLosses_Bar>(parent, "WinsAndLosses").AsRow(dotSize * 1.25f);
    // There are no dots to recolour yet, so this just stores the colours for later ones.
    bar->ChangeDotColors(theme::Line, theme::Green, theme::Red);
    // The size is captured by value, because the template runs after this function has returned.
    bar->dot = [dotSize](Object& root) {
        const auto disc = ui::Edit(root).Size(dotSize).With<ui::Shape>();
        disc->SetStyle(theme::Round(theme::Line));
        disc->blocksPointer = false;
    };

    const auto addRow = [&](const std::string& caption) -> Object& {
        const auto column = kit::Column(bar, theme::SmallGap);
        kit::Text(column, caption, theme::Caption);
        return kit::Row(column, dotSize / 4).Height(dotSize).GetObject();
    };
    bar->winRoot = addRow("WINS");
    bar->lossRoot = addRow("LOSSES");
    return bar;
}

}  // namespace tandor
