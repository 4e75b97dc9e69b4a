/*
 * Finds racers by walking the frame's bots in order and taking the first match, so nothing is
 * cached between calls. The overloads for a changeable frame go through the read-only ones.
 */
#include "simulation/rules/racers.h"

#include <utility>

#include "platform/base/text.h"

namespace tandor::sim {
namespace {

template <class Predicate>
const Bot* FirstBot(const SimFrame& frame, Predicate matches) {
    for (const Bot& bot : frame.All<Bot>()) {
        if (matches(bot)) return &bot;
    }
    return nullptr;
}

}  // namespace

const Bot* FindBot(const SimFrame& frame, PlayerSlot player) {
    return FirstBot(frame, [player](const Bot& bot) { return bot.PlayerId == player; });
}

Bot* FindBot(SimFrame& frame, PlayerSlot player) {
    // The bot belongs to `frame`, which is not const here, so the cast only gives back the write
    // access that the caller already has.
    return const_cast<Bot*>(FindBot(std::as_const(frame), player));
}

Bot& GetBot(SimFrame& frame, PlayerSlot player) {
    if (Bot* bot = FindBot(frame, player)) return *bot;
    throw SimError(Format("Player {0} has no racer.", player));
}

const Bot* FindOpponent(const SimFrame& frame, PlayerSlot player) {
    // With more than two racers, this is the first other one in frame order.
    return FirstBot(frame, [player](const Bot& bot) { return bot.PlayerId != player; });
}

Bot* FindOpponent(SimFrame& frame, PlayerSlot player) {
    return const_cast<Bot*>(FindOpponent(std::as_const(frame), player));
}

const Bot* FindLeader(const SimFrame& frame) {
    return FirstBot(frame, [](const Bot& bot) { return bot.PositionInRace == 0; });
}

}  // namespace tandor::sim
