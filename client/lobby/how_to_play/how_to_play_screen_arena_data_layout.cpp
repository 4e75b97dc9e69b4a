/*
 * Builds the arena card that HowToPlayScreenArenaData::Init fills in later. Texts and pictures
 * that depend on the arena are created empty here and handed to the card, while fixed captions are
 * written at once.
 */
#include "client/kit/kit.h"
#include "client/lobby/how_to_play/how_to_play_screen_arena_data.h"
#include "client/screens/widgets/token_text.h"

namespace tandor {
namespace {

// Two of the rows need only the value afterwards, but the bonus row's title changes with the arena
// as well.
struct AmountRow {
    Ref<ui::Label> title, value;
};

AmountRow AddAmount(ui::Parent parent, std::string title) {
    const auto row = kit::Row(parent, theme::SmallGap);
    // The caption takes the spare width, which pushes the coin and the amount to the far end.
    const auto caption = kit::Text(row, std::move(title), theme::Caption).Flex();
    kit::Icon(row, "coin", 30, theme::Amber);
    return {caption, kit::Text(row, theme::Subheading.In(theme::Amber))};
}

}  // namespace

void BuildLayout(HowToPlayScreenArenaData& card) {
    // The card itself becomes the column, so that what is added to it below is stacked.
    ui::Edit(card).With<ui::Shape>().AsColumn(theme::Gap).Pad(24)->SetStyle(theme::Raised);

    const auto picture = kit::Surface(card, {.radius = theme::SmallRadius, .shade = theme::Night}).Flex();
    // This surface is both the parent of the track and the badge, and the background that Init
    // tints.
    card.backgroundImage = picture;
    card.isometricTrackImage = kit::Picture(picture).Fill(theme::SmallGap);
    const auto prize =
        kit::Panel(picture, theme::Glass).AsRow(theme::SmallGap).Pad({16, 8}).At(ui::Anchor::TopRight, {-16, -16});
    prize.Named("Bonus");
    kit::Text(prize, "BONUS", theme::Caption);
    kit::Icon(prize, "coin", 30, theme::Amber);
    card.winAllRacesRewardValue_Text = kit::Text(prize, theme::Subheading.In(theme::Amber));

    const auto heading = kit::Row(card, 12);
    card.nameTrackImage = kit::Picture(heading).Size(56);
    card.arenaName_Text = kit::Text(heading, theme::Heading.Sized(36)).Flex();
    card.arenaName_Text->style.uppercase = true;
    // Init writes a sprite tag into this text.
    card.entryFeeValue_Text = TokenText(heading, theme::Subheading);

    card.winsAndLossesBar = AddWinsAndLossesBar(card, 22);
    kit::Divider(card);
    card._entryFeeValueExtraTextValue = AddAmount(card, "ENTRY FEE").value;
    card._winOneRaceValueExtraTextValue = AddAmount(card, "EACH RACE WON").value;
    // Left empty because the number of races comes from the arena's rules.
    const AmountRow bonus = AddAmount(card, "");
    card._winAllRacesExtraTextTitle = bonus.title;
    card._winAllRacesExtraTextValue = bonus.value;
}

}  // namespace tandor
