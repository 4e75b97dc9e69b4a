#pragma once

#include <vector>

#include "platform/engine/ui/node.h"
#include "platform/sim/values/handles.h"

namespace tandor {

namespace sim {
struct EventCoverUI;
}
class BotView;

/// Sprays graffiti over the HUD while a card effect covers the watched player's view: the local player's, or that of
/// the racer whom a spectator's camera follows.
class CoverUIGraffiti : public Component {
public:
    Ref<Object> coverUI;

protected:
    void OnCreate() override;

private:
    void OnGameplayLoaded();
    Routine FollowSpectatedCamera();
    void OnCoverUITriggered(const sim::EventCoverUI& event);
    void SpectatorChangedTargetBot(sim::PlayerSlot player, BotView& view);
    bool IsCovered(sim::PlayerSlot player) const;

    /// Of the watched players, those whose view is covered.
    std::vector<sim::PlayerSlot> _playersWithCoveredUI;
    sim::PlayerSlot _graffitiTargetPlayerRef;
};

/// Adds the graffiti over all that `parent` holds so far. The pointer passes through it.
ui::Node<CoverUIGraffiti> AddCoverUIGraffiti(ui::Parent parent);

}  // namespace tandor
