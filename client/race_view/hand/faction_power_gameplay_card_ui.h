#pragma once

#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"
#include "client/race_view/hand/gameplay_card_ui.h"

namespace tandor {

class BotView;

/// The card of the racer's faction power. It is filled once, stays in the hand, and is grey while it cools down.
/// A spectator's card follows the watched racer, and is filled again for each.
class FactionPowerGameplayCardUI final : public GameplayCardUI {
public:
    Ref<BoffStunHitsUIManager> boffStunHitsUIManager;

    void PopulateCardData(const CompoundCardData& spec) override;
    void UpdateCardFromPulsePips(int availablePulsePips) override;
    void PlayCard() override;

protected:
    void Init() override;
    /// Its id is a card definition's, which a card of the hand may share by chance; it is never played from there.
    void OnCardPlayed(const sim::EventCardPlayed&) override {}
    Color TypeColor() const override;
    std::string BackgroundId() const override { return AssignedCard()->Card.Id; }

private:
    void OnToggleFactionActivePower(const sim::EventToggleFactionActivePower& event);
    void OnSpectatorChangedTarget(sim::PlayerSlot player, BotView& view);

    bool _powerIsUnderCooldown = false;
    bool _isSpectator = false;
    sim::PlayerSlot _assignedPlayer;
};

}  // namespace tandor
