/*
 * Builds the pieces that card views share and fills them from a card's data. AddCardFace lays out
 * the art, plate, effect slots and cost disc and returns references to them, and CardFace::Show
 * later writes a card into those references. Show can run again on the same face, since it
 * replaces contents and builds nothing.
 */
#include "client/competition_view/card_views/card_look.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/kit/kit.h"
#include "platform/base/text.h"

namespace tandor {

Color AccentOf(sim::ECardTypes type) {
    switch (type) {
        case sim::ECardTypes::Offensive: return theme::Red;
        case sim::ECardTypes::Defensive: return theme::Cyan;
        case sim::ECardTypes::Remix: return theme::Violet;
        // Types without a case of their own share pink.
        default: return theme::Pink;
    }
}

void CardFace::Show(const sim::CardData& card) const {
    icon->sprite = SpriteDatabaseManager::FindSprite(card.Id);
    // The backdrop follows the card's targeting, not its type, and is looked up by the targeting's
    // text.
    background->sprite = SpriteDatabaseManager::FindSpriteInCollection(ToText(card.TargetingType), "CardsBackgrounds");
    title->SetLiteralText(card.DisplayName);
    pulseCost->SetText(ToText(int{card.PulseCost}));
    ShowEffectIcons(effects, card);
}

CardFace AddCardFace(ui::Parent parent, float artSize) {
    CardFace face;
    // The offset and the icon's Fill both scale with the art: a size of 156 gives 15.6 for each.
    const auto art = ui::AddBox(parent, "Art").Size(artSize).At(ui::Anchor::Top, {0, -artSize / 10});
    face.background = kit::Picture(art);
    face.background->alpha = 0.6f;
    face.icon = kit::Picture(art).Fill(artSize / 10);

    const auto plate = kit::Panel(parent, {.color = theme::Night.WithAlpha(0.6f), .radius = 12})
                           .Named("Plate")
                           .Dock(ui::Edge::Bottom, 84)
                           .Margin(4)
                           .Pad(6)
                           .Gap(2)
                           .Justify(Align::Center);
    face.title = kit::Text(plate, theme::Subheading.Sized(24).Centered());
    face.effects = AddEffectSlots(kit::Row(plate, theme::SmallGap).Height(28).CenterItems(), 24);
    face.pulseCost = AddCostDisc(ui::AddBox(parent).At(ui::Anchor::TopLeft, {-10, 10}).Size(54), 54);
    return face;
}

ui::Node<ui::Label> AddCostDisc(ui::Parent parent, float diameter) {
    const auto disc =
        kit::Surface(parent, theme::Round(theme::Amber, {theme::Night, 3})).Named("Cost").Size(diameter).PassThrough();
    // The digits scale with the disc: a diameter of 40 gives text of size 24.
    return kit::Text(disc, theme::Heading.Sized(diameter * 0.6f).In(theme::Night).Centered());
}

std::vector<EffectImageWithSeparator> AddEffectSlots(ui::Parent row, float iconSize) {
    std::vector<EffectImageWithSeparator> slots(3);
    for (EffectImageWithSeparator& slot : slots) {
        // Separators stand between icons, so the first slot gets none and its reference stays
        // unset. Three slots make two separators.
        if (&slot != &slots.front()) slot.separator = kit::Surface(row, theme::Round(theme::Muted)).Size(4);
        slot.effectImage = kit::Picture(row).Named("Effect").Size(iconSize);
    }
    return slots;
}

ui::Node<ui::RadarChart> AddDeckRadar(ui::Parent parent) {
    // UpdateNumbers copies the deck's statistics into the chart in their own order, so these
    // labels must keep that order too.
    return kit::Radar(parent, {"Tactics", "Offense", "Speed", "Defense"});
}

}  // namespace tandor
