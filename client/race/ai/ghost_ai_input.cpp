/*
 * Points the inherited driver at the main player's racer and picks the nearest other racer as its
 * opponent, anew for each frame.
 */
#include "client/race/ai/ghost_ai_input.h"

#include <cmath>

#include "client/race/participants/players_ref_container.h"
#include "platform/base/log.h"
#include "simulation/rules/racers.h"

namespace tandor {
namespace {

float Distancy(const sim::SimFrame& frame, const sim::Bot& a, const sim::Bot& b) {
    return std::abs(b.GetSafeTransform(frame).Position.CurrentValue.AsFloat() -
                    a.GetSafeTransform(frame).Position.CurrentValue.AsFloat());
}

// Distance ignores lanes and direction, and a tie keeps the racer found first. The result is null
// when there is no other racer, and ApplyInputs then skips its pass.
const sim::Bot* GetClosestBot(const sim::SimFrame& frame, const sim::Bot& own) {
    const sim::Bot* closest = nullptr;
    for (const sim::Bot& bot : frame.All<sim::Bot>()) {
        if (&bot != &own && (!closest || Distancy(frame, own, bot) < Distancy(frame, own, *closest))) closest = &bot;
    }
    return closest;
}

}  // namespace

sim::PlayerSlot GhostAIInput::Player() const {
    return PlayersRefContainer::MainPlayerRef();
}

AIInput::Bots GhostAIInput::GetBots(const sim::SimFrame& frame) const {
    const sim::Bot* own = sim::FindBot(frame, Player());
    if (own) return {own, GetClosestBot(frame, *own)};

    Log::Error("GetBotEntity: bot not found!");
    return {};
}

}  // namespace tandor
