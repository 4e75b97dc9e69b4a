#pragma once

#include <vector>

#include "client/race_view/hud/log/action_log_ui.h"
#include "platform/engine/animation/tween.h"

namespace tandor {

/// Stacks the lines of the action log: the newest on top, and each older one fainter.
class ActionLogsMovementSystem : public Component {
public:
    float alphaLoss = 0.33f;
    float moveTime = 0.6f;
    float yDistanceBetweenLogs = 60;

    void NewLogAdded(ActionLogUI& line);
    /// These destroy what they remove.
    void RemoveLog(ActionLogUI& line);
    void RemoveAllLogs();

private:
    void MoveActionLog();

    struct Entry {
        Ref<ActionLogUI> line;
        Tween slide;
    };
    /// Newest first.
    std::vector<Entry> _actionLogs;
};

}  // namespace tandor
