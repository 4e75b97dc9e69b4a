#pragma once

#include <vector>

#include "client/race_view/hud/warnings/incoming_attack_element_ui.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_frame.h"

namespace tandor {

/// Warns the local player of every attack on its way: bombardments, homing projectiles, and projectiles by lane.
class IncomingAttackUIManager : public Component {
public:
    std::vector<Ref<IncomingAttackElementUI>> incomingAttackUIElements;
    /// In track units.
    int closeStateThreshold = 50;
    int veryCloseStateThreshold = 25;

    /// Only the first call counts.
    void Init(const sim::Bot& localPlayerBot, const sim::SimFrame& frame);

private:
    /// An attack in flight.
    struct TargetingData {
        sim::ETargetingType type{};
        std::string cardId;
        int cardUniqueId = 0;
        /// Empty for a bombardment.
        sim::EntityHandle entityRef;
        int directionalProjectileLane = 0;
        /// Where its warning is.
        Ref<IncomingAttackElementUI> panel;
    };

    void OnCardPlayed(const sim::EventCardPlayed& event);
    void OnCardEffectStarted(const sim::EventCardEffectStarted& event);
    void OnCardEffectEnded(const sim::EventCardEffectEnded& event);
    void OnChangingLaneProjectileCreated(const sim::EventChangingLaneProjectileCreated& event);
    void OnHomingProjectileCreated(const sim::EventHomingProjectileCreated& event);
    void OnProjectileCreated(const sim::EventProjectileCreated& event);
    void OnProjectileExplode(const sim::EventProjectileExplode& event);
    void OnProjectileMoved(const sim::EventProjectilePositionChanged& event);

    /// A weaving shot also logs whether it is warned of.
    void WarnOfDirectional(const sim::SimFrame& frame, const sim::Projectile& projectile, bool logsHeading = false);
    void CreateIncomingAttack(const sim::CardData& card, TargetingData attack, float secondsToHit = 0);
    template <class Key>
    void RemoveIncomingAttack(Key TargetingData::* field, Key key, bool reachedTarget);
    /// Empty, with a warning, when there is none.
    Ref<IncomingAttackElementUI> PanelFor(const TargetingData& attack) const;
    void FollowLane(const sim::SimFrame& frame);
    bool IsLocal(sim::PlayerSlot player) const { return _localPlayerBot.PlayerId == player; }

    std::vector<TargetingData> _incomingAttacks;
    sim::Bot _localPlayerBot;
    /// The lane that the panels are arranged around.
    int _lastBotLane = 0;
    bool _inited = false;
};

void BuildLayout(IncomingAttackUIManager& warnings);

}  // namespace tandor
