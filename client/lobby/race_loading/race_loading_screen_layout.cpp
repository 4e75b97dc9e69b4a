/*
 * Builds the widgets of the versus screen and hands them to the screen, its card slots and the
 * bets panel, which later fill them. AddSide makes the part that all three cards share, and
 * AddPlayer adds a mask and a handle for the two that stand for players. The rival's and the AI's
 * cards lie in the same row, and the AI's starts hidden. The screen's Initialize uses the bar, the
 * bets and the slots straight away, so BuildLayout has to run before it.
 */
#include "client/kit/kit.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/race_loading/race_loading_screen_live_event_layout.h"
#include "client/lobby/sprites/text_widgets.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {
namespace {

using UserTypes = RaceLoadingBaseAvatarData::UserTypes;

constexpr float PORTRAIT_SIZE = 300;

/// One racer's card, with the places for a portrait and a name.
template <class Slot>
struct Side {
    Ref<Slot> slot;
    ui::Node<ui::Shape> portrait;
    ui::Node<ui::Label> name;
};

// Registers the slot in userAvatarDataList, so the order of the calls is the order in which the
// screen walks the cards. The portrait and the name are returned because the base slot has no
// fields for them.
template <class Slot>
Side<Slot> AddSide(RaceLoadingScreen& screen, ui::Parent row, UserTypes type, const std::string& role, Color accent) {
    const auto card = kit::Panel(row, theme::Glowing(accent)).Width(560);
    const Ref<Slot> slot = card.GetObject().template Add<Slot>();
    slot->UserType = type;
    screen.userAvatarDataList.push_back(slot);

    kit::Text(card, role, theme::Subheading.In(accent).Centered());
    const auto portrait =
        kit::Surface(card, theme::Round(theme::Night, {accent, 5})).Size(PORTRAIT_SIZE).AlignSelf(Align::Center);
    const auto name = kit::Text(card, theme::Title.Centered());
    kit::Divider(card);

    const auto deck = kit::Row(card).AlignSelf(Align::Center);
    kit::Text(deck, "DECK", theme::Caption);
    slot->selectedDeckImage = kit::Picture(deck).Size(112);
    return {slot, portrait, name};
}

// Works just for slots derived from RaceLoadingUserAvatarData, which bring avatarImage and
// playerHandleText.
template <class Slot>
Side<Slot> AddPlayer(RaceLoadingScreen& screen, ui::Parent row, UserTypes type, const std::string& role, Color accent) {
    const Side<Slot> side = AddSide<Slot>(screen, row, type, role, accent);
    // The mask is 300 - 16 = 284 wide, and its radius of 300 / 2 - 8 = 142 is half of that. The
    // picture is thus a circle with 8 units of the portrait left around it.
    const auto mask = ui::Add<RemoteRawImage>(side.portrait, "Mask").Size(PORTRAIT_SIZE - 16);
    mask->fit = ui::Fit::Cover;
    mask->radius = PORTRAIT_SIZE / 2 - 8;
    side.slot->avatarImage = mask;
    side.slot->playerHandleText = side.name;
    return side;
}

Ref<RaceLoadingScreenLiveEventLayout> AddBets(ui::Parent parent) {
    const auto panel = kit::Panel(parent, theme::Glass).AsRow(theme::LargeGap).Named("Bets");
    const auto addFigure = [&](const std::string& caption, Color color) {
        // Flex lets the four columns share the width of the panel.
        const auto column = kit::Column(panel, 0).Flex();
        kit::Text(column, caption, theme::Caption.Centered());
        return kit::Text(column, theme::Heading.In(color).Centered());
    };

    const auto bets = panel.GetObject().Add<RaceLoadingScreenLiveEventLayout>();
    bets->timer = addFigure("STARTS IN", theme::Text);
    bets->poolText = addFigure("BET AGAINST YOU", theme::Pink);
    bets->priceText = addFigure("YOU CAN WIN", theme::Amber);
    bets->oddsText = addFigure("BACKING YOU", theme::Cyan);
    // The panel stays hidden until ShowLayout is called for a live event that has not started.
    bets->HideLayout();
    return bets;
}

void AddVersus(ui::Parent sides) {
    // Both copies of the text take this look and differ in colour, so the one moved by 10 units
    // reads as the other's shadow.
    constexpr theme::TextLook INK = theme::Display.Sized(180).Centered();
    const auto versus = ui::AddBox(sides, "Versus").Size(300, 220);
    const auto shadow = versus.With<TextWithShadow>();
    shadow->text2 = kit::Text(versus, INK.In(theme::Night)).At(Anchor::Center, {10, -10}).Size(300, 220);
    shadow->text1 = kit::Text(versus, INK.In(theme::Amber)).Fill();
    shadow->ChangeText("VS");
}

}  // namespace

void BuildLayout(RaceLoadingScreen& screen) {
    kit::Backdrop(screen);
    const auto sides = kit::Row(screen, 72).At(Anchor::Center, {0, 110});
    AddPlayer<RaceLoadingUserAvatarData>(screen, sides, UserTypes::user1, "CHALLENGER", theme::Cyan);
    AddVersus(sides);

    const auto rival = AddPlayer<RaceLoadingOpponentAvatarData>(screen, sides, UserTypes::user2, "RIVAL", theme::Pink);
    // The spinner lies inside the portrait, where the opponent's SetData shows it while the mask
    // is hidden.
    rival.slot->avatarDownloading = kit::Spinner(rival.portrait, 96, theme::Pink).GetObject();

    // The AI has no mask to load and no handle to receive, so its card comes from AddSide, and its
    // picture and name are fixed here.
    const auto ai = AddSide<RaceLoadingBaseAvatarData>(screen, sides, UserTypes::phantombot, "RIVAL", theme::Pink);
    kit::Picture(ai.portrait, ui::Sprite::Load("art/textures/enemy.svg")).Size(PORTRAIT_SIZE - 16)->radius =
        PORTRAIT_SIZE / 2 - 8;
    ai.name->SetText("C-Bot");
    // SetSinglePlayerLayout brings this card back through ShowAvatar.
    ai.slot->HideAvatar();

    const auto footer = kit::Column(screen).Width(1100).At(Anchor::Bottom, {0, 64});
    screen.liveEventLayout = AddBets(footer);
    kit::Text(footer, "GET READY", theme::Heading.Centered());
    screen.loadingBar = kit::ProgressBar(footer, theme::Cyan, 24);
}

}  // namespace tandor
