/*
 * Builds the hand of cards in code, in a mobile and a desktop variant. Both hands are given build
 * functions as templates, so of their cards just the faction power card is made here at once.
 * BuildCard joins face, flash, tooltip and card component, and fills in the references that
 * GameplayCardUI and CardTooltipUI declare empty. A new reference in those classes therefore needs
 * a line here too.
 */
#include "client/kit/kit.h"
#include "client/race_view/hand/boff/boff_hits_ui_handler_cards.h"
#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hand/spectator_gameplay_card_ui.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

constexpr Vec2 CARD_SIZE{176, 232};
constexpr float CARD_GAP = 20;

// CreateTooltipEffect looks for the UITooltipEffect on the object it has just made, so the
// component has to sit on the root. A row's width is not measured: a larger icon or font here
// calls for a larger effectSize in AddTooltip.
void BuildTooltipEffect(Object& root) {
    const auto row = ui::Edit(root).AsRow(theme::SmallGap).CenterItems().With<UITooltipEffect>();
    row->cardEffectIcon = kit::Picture(row).Size(40);
    row->cardEffectText = kit::Text(row, theme::Subheading);
}

// With its pivot at the bottom, the panel grows upwards from its anchor as the description gets
// longer, and so does not spread down over the card.
void BuildTestCardInfo(Object& root) {
    const auto panel =
        ui::Edit(root).At(Top, {0, 200}).Pivot(Bottom).Width(420).AsColumn().Pad(theme::Gap).PassThrough();
    panel.With<ui::Shape>()->SetStyle(theme::Glass);
    panel.With<TestCardInfoUIController>()->Label = kit::Text(root, theme::Small.In(theme::Text));
}

// The arrow hangs on the card and not on the panel, which is why the tooltip keeps a reference to
// it and has to show and hide it separately.
template <class Tooltip>
Ref<Tooltip> AddTooltip(GameplayCardUI& card) {
    // It floats above the energy bar, which lies over the hand.
    const auto arrow = kit::Icon(card, "menu-down", 72).At(Top, {0, 62}).Pivot(Bottom);
    const auto panel = kit::Panel(card)
                           .Named("Tooltip")
                           .At(Top, {0, 104})
                           .Pivot(Bottom)
                           .Pad({0, theme::Gap})
                           .Gap(theme::SmallGap)
                           .PassThrough();
    const auto tooltip = panel.CenterItems().With<Tooltip>();
    tooltip->tooltipArrow = arrow.GetObject();
    tooltip->tooltipBackground = panel;

    const auto heading = kit::Row(panel, theme::SmallGap).CenterItems();
    kit::Icon(heading, "target", 32, theme::Muted);
    tooltip->cardTargetingType = kit::Text(heading, theme::Strong);
    tooltip->effectsAnchor = kit::Row(panel, 24).CenterItems().GetObject();
    tooltip->uiTooltipEffectTemplate = BuildTooltipEffect;

    // Measured from the card's middle, so a card 176 wide gives -88 and 88.
    tooltip->leftSidePoint = -CARD_SIZE.x / 2;
    tooltip->rightSidePoint = CARD_SIZE.x / 2;
    // GetBoxSize estimates the panel's width from these four numbers instead of measuring the
    // text. They have to be retuned together with the fonts, icons and gaps above.
    tooltip->marginSize = 24;
    tooltip->iconSize = 40;
    tooltip->characterSize = 19;
    tooltip->effectSize = 124;
    return tooltip;
}

// Frame and look are children of the face group, so the alpha of that one group fades them
// together.
void BuildFace(GameplayCardUI& card) {
    const auto face = ui::Add<ui::Group>(card, "Face");
    card.face = face;
    card.frame = kit::Surface(face, theme::Accented(theme::Line));
    card.look = AddCardFace(face, CARD_SIZE.y - 96);
}

// With both type arguments given, this is a plain function on an Object, which lets the hands
// store it as a template and AddFactionPowerCard call it directly.
template <class Card, class Tooltip>
Ref<Card> BuildCard(Object& root) {
    const ui::Node<Card> card = ui::Edit(root).At(Center).Size(CARD_SIZE.x, CARD_SIZE.y).With<Card>();
    // This group sits on the card's root and is separate from the face group, so the pointer can
    // be blocked or let through without touching the card's looks.
    card->raycast = card.template With<ui::Group>();
    BuildFace(*card);
    // The flash is a sibling of the face, so fading the face does not dim it. It starts invisible
    // but still covers the card, and without PassThrough it would take the pointer from the card
    // beneath.
    card->clickFlash = kit::Surface(card, {.radius = theme::SmallRadius}).PassThrough();
    card->clickFlash->material.additive = true;
    card->clickFlash->alpha = 0;
    card->cardTooltipUI = AddTooltip<Tooltip>(*card);
    card->testCardInfoUITemplate = BuildTestCardInfo;
    return card;
}

// An empty box of a card's size, which holds a place in the row whether or not a card lies in it.
void BuildSlot(Object& root) {
    ui::Edit(root).Size(CARD_SIZE.x, CARD_SIZE.y);
}

Ref<BoffStunHitsUIManager> AddHitMarkers(ui::Parent face) {
    const auto row = kit::Row(face, 6).At(TopRight, {-10, -10}).With<BoffStunHitsUIManager>();
    row->emptyBorder = theme::Muted;
    row->emptyBackground = theme::Night;
    row->fullBorder = theme::Text;
    row->fullBackground = theme::Amber;

    const auto markers = row.With<BoffHitsUIHandler_Cards>();
    // The number of markers comes from the stun rule itself, so the row follows when that rule
    // changes. An entry takes two references, and here one surface fills both roles.
    for (int hit = 0; hit < BoffStunHitsUIManager::HitsToStun(); ++hit) {
        const auto marker = kit::Surface(row, theme::Round(theme::Night, {theme::Muted, 2})).Size(20);
        markers->boffHits.emplace_back(marker, marker);
    }
    return row;
}

// The tooltip type used here ignores Activate and SetTooltip, yet it is still built, so that
// cardTooltipUI is set as on any other card. The hit markers hang on the face and fade with it.
Ref<FactionPowerGameplayCardUI> AddFactionPowerCard(Object& parent) {
    const auto card = BuildCard<FactionPowerGameplayCardUI, FactionCardTooltipUI>(*parent.AddChild("Faction power"));
    card->boffStunHitsUIManager = AddHitMarkers(card->face);
    return card;
}

}  // namespace

ui::Node<CardsUICanvasManagerMobile> AddHandOfCards(ui::Parent parent) {
    const auto hand = ui::Add<CardsUICanvasManagerMobile>(parent, "Hand").At(Bottom, {0, 20}).AsRow(CARD_GAP);
    hand->cardUITemplate = BuildCard<GameplayCardUI, CardTooltipUI>;
    hand->cardSlotTemplate = BuildSlot;
    hand->cardSlotsParent = kit::Row(hand, CARD_GAP).GetObject();
    hand->pooledCardsParent = ui::AddBox(hand, "Spare cards").Fill().PassThrough().GetObject();

    // The faction slot shares its parent with the ordinary slots and so takes part in the same
    // row. Its margin adds another 20 to the row's gap, which sets it apart. It stays hidden until
    // something shows it.
    const auto factionSlot = hand->cardSlotsParent->AddChild("Faction slot", BuildSlot);
    ui::Edit(factionSlot).Margin({CARD_GAP, 0, 0, 0}).Hidden();
    hand->factionPowerCard = AddFactionPowerCard(*factionSlot);
    return hand;
}

ui::Node<CardsUICanvasManagerDesktop> AddDesktopHandOfCards(ui::Parent parent) {
    const auto hand = ui::Add<CardsUICanvasManagerDesktop>(parent, "Hand").At(Bottom, {0, 20}).Height(CARD_SIZE.y);
    hand->cardUITemplate = BuildCard<GameplayCardUI, CardTooltipUI>;
    hand->spectatorCardUITemplate = BuildCard<SpectatorGameplayCardUI, CardTooltipUI>;
    hand->distanceBetweenCards = CARD_GAP;
    // The distance from one card to the next: 176 + 20 = 196.
    hand->widthPerCard = CARD_SIZE.x + CARD_GAP;
    hand->container = hand.GetBox();
    // This hand has no slots, so the faction card is a direct child of the hand.
    hand->factionPowerCard = AddFactionPowerCard(hand.GetObject());
    return hand;
}

}  // namespace tandor
