/*
 * Builds the widgets of a card view, with the art plate first and a column of details after it,
 * and stores them in the view's fields. Texts and sprites stay unset here; `SetCardContent` writes
 * them through those fields, so the layout has to be built first.
 */
#include "client/competition_view/card_views/card_content_new.h"
#include "client/competition_view/card_views/card_look.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

// The most effects that the details can list, since `ShowEffectSection` fills existing rows and
// adds none.
constexpr int EFFECT_ROWS = 3;

void BuildArt(CardContent_New& view, ui::Parent parent) {
    const auto plate = kit::Panel(parent, {.color = theme::Night.WithAlpha(0.55f), .radius = 12})
                           .Width(200)
                           .Pad(8)
                           .Gap(8)
                           .CenterItems();
    // The plate's width of 200 less its padding of 8 on both sides leaves 184.
    const auto art = ui::AddBox(plate, "Art").Size(184);
    view.card_bg = kit::Picture(art);
    view.card_bg->alpha = 0.5f;
    // Shares the box with the background but is inset by 16, which leaves 184 - 32 = 152 units and
    // a visible rim.
    view.cardImage = kit::Picture(art).Fill(16);
    view.targetingTypeText = kit::Text(plate, theme::Caption.In(theme::Text).Centered());
    view.bottomCardEffects = AddEffectSlots(kit::Row(plate, 10).Height(36).CenterItems(), 32);
    view.pulsePipText = AddCostDisc(ui::AddBox(plate).At(Anchor::TopLeft, {-6, 6}).Size(60), 60);
}

void BuildKind(CardContent_New& view, ui::Parent parent) {
    const auto row = kit::Row(parent, theme::SmallGap).AlignItems(Align::Center);
    view.cardtypeIcon_Top = kit::Picture(row).Size(28);
    // Takes the spare width, which pushes the faction's icon and name to the far end of the row.
    view.cardTypeText = kit::Text(row, theme::Caption).Flex();
    view.factionIcon = kit::Picture(row).Size(28).Tint(theme::Muted);
    view.factionName = kit::Text(row, theme::Caption);
}

Ref<CardEffectUI> AddEffectRow(ui::Parent parent) {
    const auto row =
        ui::Add<CardEffectUI>(parent, "EffectRow").AsRow(theme::SmallGap).Height(30).AlignItems(Align::Center);
    row->effectIcon = kit::Picture(row).Size(26);
    row->effectNameText = kit::Text(row, theme::Caption.Sized(22)).Flex();
    row->effectValueText = kit::Text(row, theme::Subheading.Sized(26).In(theme::Amber));
    return row;
}

}  // namespace

void BuildLayout(CardContent_New& view) {
    view.frame = ui::Edit(view).AsRow(20).Pad({16, 16, 24, 16}).With<ui::Shape>();
    BuildArt(view, view);

    const auto details = kit::Column(view, theme::SmallGap).Flex();
    view.cardName = kit::Text(details, theme::Heading);
    BuildKind(view, details);
    // Takes the spare height, so the effects sit at the bottom however short the description is.
    view.descriptionText = kit::Text(details, theme::Body.Sized(26).Top()).Flex();
    view.effectsSection = ui::Add<CardContentEffectSection>(details, "Effects").AsColumn(2);
    // The order of the rows matters, because effects are assigned to them by index.
    for (int i = 0; i < EFFECT_ROWS; ++i)
        view.effectsSection->cardEffectUIs.push_back(AddEffectRow(view.effectsSection));
}

}  // namespace tandor
