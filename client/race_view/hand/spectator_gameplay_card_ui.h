#pragma once

#include "client/race_view/hand/gameplay_card_ui.h"

namespace tandor {

/// A card of the hand of the racer that a spectator watches. It only shows: it takes every card it is given, and
/// never plays.
class SpectatorGameplayCardUI final : public GameplayCardUI {
public:
    void PopulateCardData(const CompoundCardData& spec) override { ShowAssigned(spec); }
    void PlayCard() override {}
    void OnPointerUp(const ui::PointerEvent&) override;

protected:
    void OnCardPlayed(const sim::EventCardPlayed&) override {}
};

}  // namespace tandor
