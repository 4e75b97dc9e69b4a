/*
 * Lays out an arena's card from top to bottom: the track picture, the heading, the description,
 * the prizes and the fee strip, with a lock panel over it all. BuildLayout sets the card's
 * references on the way, and leaves their content to SetArenaItemUI. A press on the card and one
 * on the bonus lead to the same handler.
 */
#include "client/kit/kit.h"
#include "client/lobby/arenas/arena_button.h"
#include "client/lobby/arenas/arena_item_tooltip_ui.h"
#include "client/screens/widgets/token_text.h"

namespace tandor {
namespace {

void AddTooltip(ui::Parent target, std::string text) {
    // The note's bottom is pinned near the target's top edge. PassThrough keeps the note from
    // catching the pointer that should stay with the target.
    const auto note =
        kit::Panel(target, theme::Glass).Pad(16).At(ui::Anchor::Top, {0, 36}).Pivot(ui::Anchor::Bottom).PassThrough();
    const auto tooltip = note.With<ArenaItemTooltipUI>();
    tooltip->animationTime = 0.25f;
    // The tooltip's OnCreate reads this label's colour, so the label has to be set before that
    // runs.
    tooltip->textToShow = kit::Text(note, theme::Caption.In(theme::Text));
    tooltip->SetTooltipText(std::move(text));

    const auto area = target->GetOrAdd<ui::PointerArea>();
    area->Entered.Subscribe(tooltip, &ArenaItemTooltipUI::OnHoverEnter);
    area->Exited.Subscribe(tooltip, &ArenaItemTooltipUI::OnHoverExit);
}

void BuildPrizes(ArenaButton& card) {
    const auto tournament = kit::Row(card, theme::LargeGap);
    card.winsAndLossesBar = AddWinsAndLossesBar(tournament, 24).Flex();

    const auto bonus = kit::Column(tournament, 0).AlignItems(Align::End).Named("Bonus");
    kit::Text(bonus, "BONUS", theme::Caption.Sized(22));
    const auto amount = kit::Row(bonus, theme::SmallGap);
    kit::Icon(amount, "coin", 36, theme::Amber);
    card.winAllRacesRewardValue_Text = kit::Text(amount, theme::Heading.Sized(32).In(theme::Amber));
    AddTooltip(bonus, "For winning the whole tournament");
    // Must follow AddTooltip, which gives the bonus its pointer area. Presses that this area
    // catches select the arena too.
    bonus.GetObject().Get<ui::PointerArea>()->Clicked.Subscribe(card, &ArenaButton::ArenaSelectedTriggered);
    card.freeplayObjectsToHide = {bonus.GetObject()};
}

}  // namespace

void BuildLayout(ArenaButton& card) {
    kit::AddFace(card).AsColumn(20).Pad(24).Size(640, 800);
    card.Clicked.Subscribe(card, &ArenaButton::ArenaSelectedTriggered);

    card.backgroundCard = kit::Picture(card, {}, ui::Fit::Cover).Height(380);
    card.backgroundCard->radius = theme::SmallRadius;
    card.isometricTrackImage = kit::Picture(card.backgroundCard).Fill({16, 24, 16, 0});

    const auto heading = kit::Row(card);
    card.nameTrackImage = kit::Picture(heading).Size(72);
    card.arenaName_Text = kit::Text(heading, theme::Title.Sized(48)).Flex();
    card.arenaName_Text->style.uppercase = true;
    // Flex gives the description whatever height the fixed parts of the card leave over.
    card.description = kit::Text(card, theme::Small.Sized(26).Top()).Flex();
    BuildPrizes(card);

    card.backgroundImage = kit::Surface(card, {.color = theme::Cyan, .radius = theme::SmallRadius}).Height(80);
    card.entryFeeValue_Text = TokenText(card.backgroundImage, theme::Heading.In(theme::Night).Centered());

    // Added last so that it covers the rest of the card.
    const auto lock = kit::Panel(card, theme::Glass).Fill().CenterItems();
    kit::Icon(lock, "lock", 120, theme::Muted);
    kit::Text(lock, "LOCKED", theme::Heading.In(theme::Muted));
    card.arenaBlockedBackground = lock.GetObject();
}

}  // namespace tandor
