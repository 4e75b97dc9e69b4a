/*
 * Builds the racer popup: the picture with its faction marks on the left, the statistics and race
 * results on the right, and the pager below. Each helper stores the widgets it makes in the
 * DrivonTraitElement or in its statistics panel, and they stay empty until ConfigureBotData fills
 * them. Showing a racer touches nearly all of these widgets, so BuildLayout has to finish before
 * the popup turns to its first one.
 */
#include "client/app/databases/drivons_faction_colors.h"
#include "client/lobby/racers/collection_widgets.h"
#include "client/lobby/racers/details/drivon_traits_popup.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

// Adds one faction's two parts, a rim on the picture's frame and a power card in the column below
// it, and registers them as one entry. SetBackground then shows the entry of the racer's faction
// and hides the others.
void AddFaction(DrivonTraitElement& view, sim::EFactionTypes faction, ui::Parent frame, ui::Parent column) {
    const Color accent = DrivonsFactionColors::GetFactionColor(faction);
    // The fill is clear, so the rim leaves the picture under it visible.
    const auto rim = kit::Surface(frame, {.color = CLEAR, .radius = theme::SmallRadius, .border = {accent, 4}});

    const auto card = kit::Panel(column, theme::Accented(accent))
                          .Named("FactionPower")
                          .AsRow(theme::SmallGap)
                          .Pad({24, 0})
                          .Height(96);
    // Flex gives the title the spare width, which pushes the icon and the cost to the far end.
    kit::Text(card, ToUpper(EnumName(faction)) + " POWER", theme::Subheading.Sized(32).In(accent)).Flex();
    kit::Icon(card, "flash", 44, theme::Amber);
    // Follows the field order of FactionElementToggle. The cost label is created last, so it comes
    // after the icon in the row.
    view.backgrounds.push_back({faction, rim.GetObject(), card.GetObject(), kit::Text(card, theme::Heading)});
}

void BuildPicture(DrivonTraitElement& view, ui::Parent parent) {
    const auto column = kit::Column(parent, 24).Width(520);
    const Portrait portrait = AddPortrait(column, 96);
    // The picture takes the height that the power card leaves in the column.
    portrait.frame.Flex();
    view.drivonImage = portrait.image;
    view.loading = portrait.loading;
    view.errorPanel = portrait.error;
    // The faction's logo and the type's icon lie 20 units inside the two upper corners of the
    // frame.
    view._factionImage = kit::Picture(portrait.frame).At(Anchor::TopLeft, {20, -20}).Size(80);
    view.drivonType = kit::Picture(portrait.frame).At(Anchor::TopRight, {-20, -20}).Size(80);

    using enum sim::EFactionTypes;
    // A faction missing from this list would have neither a rim nor a power card.
    for (const auto faction : {Tek, Styler, Boff}) AddFaction(view, faction, portrait.frame, column);
}

// Adds one row of the traits table. The type stands left of the rarity, but the result names the
// rarity first, as the aggregate expects.
DrivonTraitsStatisticsPanel::RarityAndType AddBodyPart(ui::Parent table, const std::string& name) {
    const auto row = kit::Row(table).Named(name).Height(52);
    kit::Text(row, name, theme::Caption).Flex();
    const auto type = kit::Text(row, theme::Subheading).Width(130);
    const auto rarity = kit::Text(row, theme::Caption.In(theme::Amber).Right()).Width(150);
    // Set on the label's style, so it also holds for the text that is written later.
    rarity->style.uppercase = true;
    return {rarity, type};
}

void BuildStatistics(DrivonTraitElement& view, ui::Parent parent) {
    // The row itself carries the statistics panel component, and the stats and the traits table
    // are its two children.
    const auto panel = kit::Row(parent, 24).Flex().AlignItems(Align::Stretch).With<DrivonTraitsStatisticsPanel>();
    view.drivonStatisticsPanel = panel;
    panel->stats = ui::Add<DrivonCardStatsUI>(kit::Panel(panel, theme::Sunken).Flex().Justify(Align::Center), "Stats");
    BuildLayout(*panel->stats, 30);

    const auto table = kit::Panel(panel, theme::Sunken).Named("Traits").Width(560).Justify(Align::Center);
    // The table is also kept as an object, so that the panel can switch it as a whole.
    panel->traitsPanel = table.GetObject();
    panel->face = AddBodyPart(table, "FACE");
    panel->top_body = AddBodyPart(table, "TOP BODY");
    panel->bottom_body = AddBodyPart(table, "BOTTOM BODY");
    panel->shoulders = AddBodyPart(table, "SHOULDERS");
    panel->arms = AddBodyPart(table, "ARMS");
    panel->legs = AddBodyPart(table, "LEGS");
}

// Puts the value above its caption and returns only the value, since the caption does not change.
Ref<ui::Label> AddFigure(ui::Parent row, const std::string& name) {
    const auto cell = kit::Column(row, 0).Named(name);
    const auto figure = kit::Text(cell, theme::Title.Centered());
    kit::Text(cell, name, theme::Caption.Centered());
    return figure;
}

void BuildPerformance(DrivonTraitElement& view, ui::Parent parent) {
    const auto row = kit::Panel(parent, theme::Sunken).Named("Performance").AsRow().Even().Pad(20);
    // ConfigureBotData hides this whole row for a bot without race results, so the four figures
    // need no empty state of their own.
    view.performancePanel = row.GetObject();
    view.performanceRaces = AddFigure(row, "RACES");
    view.performanceWins = AddFigure(row, "WINS");
    view.performanceKO = AddFigure(row, "KNOCK-OUTS");
    view.performanceAvarage = AddFigure(row, "WIN RATE");
}

}  // namespace

void BuildLayout(DrivonTraitsPopup& popup) {
    const auto body = kit::Dialog(popup, "RACER", 1680).OnClose(popup, &DrivonTraitsPopup::CloseScreen);
    const auto view = kit::Row(body, 24).Height(640).AlignItems(Align::Stretch).With<DrivonTraitElement>();
    popup.drivonTraitElement = view;
    // The dialog's title doubles as the name label, so "RACER" gives way to the racer's name once
    // one is shown.
    view->drivonName = body.title;
    // The view is both the component that receives the widgets and the row that holds them.
    BuildPicture(*view, view);

    const auto figures = kit::Column(view, 24).Flex();
    BuildStatistics(*view, figures);
    BuildPerformance(*view, figures);

    const auto pager = kit::Row(body).Justify(Align::Center);
    // TurnTo sets whether each button can be pressed, so both have to be assigned before the first
    // racer is shown.
    popup.previousButton = kit::IconButton(pager, "chevron-left", theme::Pill)
                               .Named("Previous")
                               .OnClick(popup, &DrivonTraitsPopup::OnGoToPreviousBot);
    // The fixed width keeps the buttons in place when the page text changes its length.
    popup.paginationText = kit::Text(pager, theme::Subheading.Centered()).Width(160).Named("Page");
    popup.nextButton = kit::IconButton(pager, "chevron-right", theme::Pill)
                           .Named("Next")
                           .OnClick(popup, &DrivonTraitsPopup::OnGoToNextBot);
}

}  // namespace tandor
