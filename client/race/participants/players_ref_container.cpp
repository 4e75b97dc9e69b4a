/*
 * Keeps one shared record of the local player, that player's racer and a list of opponents, which
 * static setters fill and lookups read. Opponents stay in the order they were added, so a search
 * yields the earliest match. Clearing the opponents leaves the main player and racer as they were.
 */
#include "client/race/participants/players_ref_container.h"

#include <algorithm>
#include <vector>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

using sim::PlayerSlot;

struct OpponentWrapper {
    PlayerSlot playerRef;
    bool isAi = false;
};

struct Refs {
    PlayerSlot mainPlayer;
    sim::EntityHandle mainEntity;
    std::vector<OpponentWrapper> opponents;
};

RunLocal<Refs> refs;

template <class Predicate>
PlayerSlot FirstOpponent(Predicate matches) {
    const auto found = std::ranges::find_if(refs->opponents, matches);
    // A default slot stands for nobody, so callers get a value even from an empty list.
    return found == refs->opponents.end() ? PlayerSlot() : found->playerRef;
}

}  // namespace

PlayerSlot PlayersRefContainer::MainPlayerRef() {
    return refs->mainPlayer;
}

void PlayersRefContainer::SetMainPlayerRef(PlayerSlot player) {
    refs->mainPlayer = player;
}

sim::EntityHandle PlayersRefContainer::MainPlayerEntityRef() {
    return refs->mainEntity;
}

void PlayersRefContainer::SetMainPlayerEntityRef(sim::EntityHandle racer) {
    refs->mainEntity = racer;
}

void PlayersRefContainer::AddOpponentPlayerRef(PlayerSlot player, bool isAi) {
    refs->opponents.push_back({player, isAi});
}

// Takes out the first entry for the slot and ignores an unknown one. A slot added twice needs two
// removals.
void PlayersRefContainer::RemoveOpponentPlayerRef(PlayerSlot player) {
    const auto found = std::ranges::find(refs->opponents, player, &OpponentWrapper::playerRef);
    if (found != refs->opponents.end()) refs->opponents.erase(found);
}

void PlayersRefContainer::ClearOpponentPlayerRefs() {
    refs->opponents.clear();
}

PlayerSlot PlayersRefContainer::GetAiOpponentPlayerRef() {
    return FirstOpponent(&OpponentWrapper::isAi);
}

PlayerSlot PlayersRefContainer::GetOpponent() {
    // Passes over entries for the local player: with main slot 0 and entries 0 and 1, the result
    // is 1.
    return FirstOpponent([](const OpponentWrapper& entry) { return entry.playerRef != refs->mainPlayer; });
}

bool PlayersRefContainer::IsOpponent(PlayerSlot player) {
    return std::ranges::count(refs->opponents, player, &OpponentWrapper::playerRef) > 0;
}

bool PlayersRefContainer::IsAiOpponent(PlayerSlot player) {
    // Slot and AI flag must match in the same entry.
    return std::ranges::any_of(refs->opponents,
                               [&](const OpponentWrapper& entry) { return entry.playerRef == player && entry.isAi; });
}

}  // namespace tandor
