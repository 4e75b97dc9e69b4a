/*
 * Lays out one log line: a plate around right-aligned text.
 */
#include "client/kit/kit.h"
#include "client/race_view/hud/log/action_log_ui.h"

namespace tandor {

void BuildLayout(ActionLogUI& line) {
    const auto root = ui::Edit(line).AsRow().At(ui::Anchor::TopRight);
    const auto plate = kit::Surface(root, {.color = theme::Night.WithAlpha(0.75f), .radius = theme::SmallRadius});
    line.plate = plate.Height(44).AsRow().Pad({18, 0}).With<ui::Group>();
    // With 18 of padding on each side it comes to 716, inside the log's 720.
    line.text = kit::Text(plate, theme::Strong.Sized(22).Right()).MaxWidth(680);
}

}  // namespace tandor
