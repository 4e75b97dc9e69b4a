#pragma once

#include <string>
#include <vector>

#include "client/competition_view/card_views/effect_image_with_separator.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/radar_chart.h"

namespace tandor {

// The pieces from which every view of a card is composed.

Color AccentOf(sim::ECardTypes type);

/// The face of a small card, in the collection as in the hand: the art, a plate with the name and the effects, and the
/// cost on a disc over the top left corner.
struct CardFace {
    Ref<ui::Image> background, icon;
    Ref<ui::Label> title, pulseCost;
    std::vector<EffectImageWithSeparator> effects;

    /// Everything but the colours, which each view chooses.
    void Show(const sim::CardData& card) const;
};

/// Builds the face in `parent`, with the art `artSize` across.
CardFace AddCardFace(ui::Parent parent, float artSize);

/// The amber disc that holds a card's pulse cost.
ui::Node<ui::Label> AddCostDisc(ui::Parent parent, float diameter);

/// Adds the slots to a row.
std::vector<EffectImageWithSeparator> AddEffectSlots(ui::Parent row, float iconSize);

/// The chart for `DeckView::Statistics`.
ui::Node<ui::RadarChart> AddDeckRadar(ui::Parent parent);

}  // namespace tandor
