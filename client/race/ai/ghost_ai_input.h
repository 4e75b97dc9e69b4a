#pragma once

#include "client/race/ai/ai_input.h"

namespace tandor {

/// Drives the ghost client's own racer against whoever is closest.
class GhostAIInput : public AIInput {
protected:
    sim::PlayerSlot Player() const override;
    bool DealtToDriver(sim::PlayerSlot player) const override { return player == Player(); }
    Bots GetBots(const sim::SimFrame& frame) const override;
};

}  // namespace tandor
