#pragma once

#include "platform/base/event.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "simulation/model/events.h"

namespace tandor {

/// Follows the run of hits by which a Boff racer stuns another, for a row of markers on the same object.
class BoffStunHitsUIManager : public Component {
public:
    /// The two players of a hit.
    struct Refs {
        sim::PlayerSlot ownerBot;
        sim::PlayerSlot targetBot;
    };

    Color emptyBorder, emptyBackground, fullBorder, fullBackground;
    /// Whether there is a run to show, and its hits so far.
    Event<bool, int> OnToggleImages;

    /// How many markers a row has: the hits that stun, in the balancing that races run with.
    static int HitsToStun();

    /// On a faction card it shows the hits that `player` has landed; elsewhere, those that they have taken.
    void Initialize(sim::PlayerSlot player, bool activated, bool hitUIIsInFactionCard);
    void SpectatorChangeTargetPlayer(sim::PlayerSlot newTarget) { _playerRef = newTarget; }

protected:
    virtual bool CanShowHitsHere(Refs refs) const {
        return _playerRef == (_hitUIIsInFactionCard ? refs.ownerBot : refs.targetBot);
    }

private:
    void OnBoffBotDamagedEnemy(const sim::EventBoffBotDamagedEnemy& event);
    void OnBoffPassiveTimerEnded(const sim::EventBoffPassiveTimerEnded& event);
    Routine WaitToTurnOffHitImages();

    sim::PlayerSlot _playerRef;
    bool _hitUIIsInFactionCard = false;
};

}  // namespace tandor
