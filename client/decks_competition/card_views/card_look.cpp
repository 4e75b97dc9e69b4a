/*
 * Builds the small parts that card views share: an accent colour per card type, the cost disc, the
 * effect slots and the deck radar.
 */
#include "client/decks_competition/card_views/card_look.h"

#include "client/kit/kit.h"

namespace tandor {

Color AccentOf(sim::ECardTypes type) {
    switch (type) {
        case sim::ECardTypes::Offensive: return theme::Red;
        case sim::ECardTypes::Defensive: return theme::Cyan;
        case sim::ECardTypes::Remix: return theme::Violet;
        default: return theme::Pink;
    }
}

ui::Node<ui::Label> AddCostDisc(ui::Parent parent, float diameter) {
    const auto disc =
        kit::Surface(parent, theme::Round(theme::Amber, {theme::Night, 3})).Named("Cost").Size(diameter).PassThrough();
    // The text scales with the disc: a diameter of 50 gives a text size of 30.
    return kit::Text(disc, theme::Heading.Sized(diameter * 0.6f).In(theme::Night).Centered());
}

std::vector<EffectImageWithSeparator> AddEffectSlots(ui::Parent row, float iconSize) {
    std::vector<EffectImageWithSeparator> slots(3);
    for (EffectImageWithSeparator& slot : slots) {
        // The first slot gets no dot, so three pictures have two dots between them and the first
        // `separator` stays unset.
        if (&slot != &slots.front()) slot.separator = kit::Surface(row, theme::Round(theme::Muted)).Size(4);
        slot.effectImage = kit::Picture(row).Named("Effect").Size(iconSize);
    }
    return slots;
}

ui::Node<ui::RadarChart> AddDeckRadar(ui::Parent parent) {
    return kit::Radar(parent, {"Tactics", "Offense", "Speed", "Defense"});
}

}  // namespace tandor
