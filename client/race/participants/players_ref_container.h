#pragma once

#include "platform/sim/values/handles.h"

namespace tandor {

/// Who is who in the current race's simulation. Its views fill this in.
class PlayersRefContainer {
public:
    /// Whom a spectator follows first.
    static constexpr sim::PlayerSlot SpectatorInitialPlayerRef = sim::PlayerSlot::FromIndex(0);

    /// The local player; nobody outside a race.
    static sim::PlayerSlot MainPlayerRef();
    static void SetMainPlayerRef(sim::PlayerSlot player);

    /// The local player's racer; none until its view has bound to it.
    static sim::EntityHandle MainPlayerEntityRef();
    static void SetMainPlayerEntityRef(sim::EntityHandle racer);

    static void AddOpponentPlayerRef(sim::PlayerSlot player, bool isAi);
    static void RemoveOpponentPlayerRef(sim::PlayerSlot player);
    static void ClearOpponentPlayerRefs();

    /// Each gives the first such opponent, or nobody.
    static sim::PlayerSlot GetAiOpponentPlayerRef();
    static sim::PlayerSlot GetOpponent();

    static bool IsOpponent(sim::PlayerSlot player);
    static bool IsAiOpponent(sim::PlayerSlot player);
};

}  // namespace tandor
