#pragma once

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows developers the player's matchmaking rating in the selected arena.
class PlayerArenaMMRDebugVisualizer : public Component {
public:
    Ref<ui::Label> text;

    /// Hides the label in production, and in an arena against the AI.
    Task<> Check();
};

}  // namespace tandor
