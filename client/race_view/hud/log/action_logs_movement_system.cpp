#include "client/race_view/hud/log/action_logs_movement_system.h"

#include "platform/engine/animation/tweens.h"

namespace tandor {

void ActionLogsMovementSystem::NewLogAdded(ActionLogUI& line) {
    _actionLogs.insert(_actionLogs.begin(), line);
    MoveActionLog();
}

void ActionLogsMovementSystem::MoveActionLog() {
    float place = 0;
    for (const Ref<ActionLogUI>& line : _actionLogs) {
        tween::Slide(line, {0, -place * yDistanceBetweenLogs}, moveTime).SetEase(Ease::OutBounce);
        line->SetAlpha(1 - alphaLoss * place++);
    }
}

void ActionLogsMovementSystem::RemoveLog(ActionLogUI& line) {
    std::erase(_actionLogs, Ref<ActionLogUI>(line));
    line.GetObject().Destroy();
}

void ActionLogsMovementSystem::RemoveAllLogs() {
    while (!_actionLogs.empty()) RemoveLog(*_actionLogs.back());
}

}  // namespace tandor
