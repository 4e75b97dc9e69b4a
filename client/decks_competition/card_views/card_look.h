#pragma once

#include <string>
#include <vector>

#include "client/decks_competition/card_views/effect_image_with_separator.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/radar_chart.h"

namespace tandor {

// The pieces from which every view of a card is composed.

Color AccentOf(sim::ECardTypes type);

/// The amber disc that holds a card's pulse cost.
ui::Node<ui::Label> AddCostDisc(ui::Parent parent, float diameter);

/// Adds the slots to a row.
std::vector<EffectImageWithSeparator> AddEffectSlots(ui::Parent row, float iconSize);

/// The chart for `DeckView::Statistics`.
ui::Node<ui::RadarChart> AddDeckRadar(ui::Parent parent);

}  // namespace tandor
