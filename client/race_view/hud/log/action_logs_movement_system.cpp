#include "client/race_view/hud/log/action_logs_movement_system.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {

// A new line comes in one place above the newest, so that every line slides as far as the others and keeps its
// distance to them all the way, however many arrive together. The log clips what lies above its top.
void ActionLogsMovementSystem::NewLogAdded(ActionLogUI& line) {
    const float top = _actionLogs.empty() ? 0 : ui::Box::Of(*_actionLogs.front().line).position.y;
    ui::Box::Of(line).position = {0, top + yDistanceBetweenLogs};
    _actionLogs.insert(_actionLogs.begin(), {line, {}});
    MoveActionLog();
}

void ActionLogsMovementSystem::MoveActionLog() {
    float place = 0;
    for (auto& [line, slide] : _actionLogs) {
        slide.Kill();
        slide = tween::Slide(line, {0, -place * yDistanceBetweenLogs}, moveTime).SetEase(Ease::OutBounce);
        line->SetAlpha(1 - alphaLoss * place++);
    }
}

void ActionLogsMovementSystem::RemoveLog(ActionLogUI& line) {
    std::erase_if(_actionLogs, [&line](const Entry& entry) { return entry.line.Get() == &line; });
    line.GetObject().Destroy();
}

void ActionLogsMovementSystem::RemoveAllLogs() {
    while (!_actionLogs.empty()) RemoveLog(*_actionLogs.back().line);
}

}  // namespace tandor
