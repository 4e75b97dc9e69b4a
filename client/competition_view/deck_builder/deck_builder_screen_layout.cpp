/*
 * Builds the deck builder's widgets and stores references to them in the screen's public fields,
 * through which the screen's own methods reach them later. BuildLayout makes the header, then the
 * collection and the deck side by side, and last the rules dialog, the card popup and the saving
 * overlay, which start hidden. Cards, deck slots, pulse bars and rules are not made here: the
 * screen gets a container and a template for each, and the template turns an empty object into one
 * finished item. Buttons are tied to the screen's methods as they are made.
 */
#include "client/competition_view/card_views/card_look.h"
#include "client/competition_view/deck_builder/card_pulses_item.h"
#include "client/competition_view/deck_builder/deck_builder_card.h"
#include "client/competition_view/deck_builder/deck_builder_message_log.h"
#include "client/competition_view/deck_builder/deck_builder_screen.h"
#include "client/competition_view/deck_builder/deck_card_info_popup.h"
#include "client/competition_view/deck_builder/rule_description.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 24;

void BuildCollection(DeckBuilderScreen& screen, ui::Parent parent) {
    using enum sim::ECardTypes;
    // One entry makes one button. The filter goes into `filters` beside its button, and the method
    // is what a press runs, so the two must name the same card type. An empty filter stands for
    // all cards.
    const struct {
        const char* caption;
        DeckBuilderScreen::CardFilter filter;
        void (DeckBuilderScreen::*pressed)();
    } FILTERS[] = {{"ALL", std::nullopt, &DeckBuilderScreen::OnFilterAll},
                   {"OFFENSIVE", Offensive, &DeckBuilderScreen::OnFilterOffensive},
                   {"DEFENSIVE", Defensive, &DeckBuilderScreen::OnFilterDefensive},
                   {"REMIX", Remix, &DeckBuilderScreen::OnFilterRemix}};

    const auto column = kit::Column(parent).Flex();
    const auto row = kit::Row(column).Named("Filters");
    for (const auto& [caption, filter, pressed] : FILTERS) {
        const auto button = kit::FilterButton(row, caption).OnClick(screen, pressed);
        // The badge starts without text, since no cards have been counted while the layout is
        // being built.
        screen.filters.push_back(
            {filter, button, kit::Badge(button, "", theme::Line, 36).AlignSelf(Align::Center).Tint(theme::Text)});
    }
    // The cost badges stand out above the cards of the first row.
    screen.collectionContainer =
        kit::ScrollGrid(column, {184, 256})->Items().Pad({12, 28, 12, 12}).Named("Collection").GetObject();
    // The template captures nothing and works on the object it is handed, so it can be kept in the
    // screen and run after this function has returned.
    screen.collectionCardTemplate = [](Object& root) { BuildCollectionCardLayout(*root.Add<DeckBuilderCard>()); };
}

void BuildIdentity(DeckBuilderScreen& screen, ui::Parent parent) {
    const auto row = kit::Row(parent).AlignItems(Align::Center);
    const auto icon =
        kit::Tile(row).Named("Deck icon").Size(theme::TouchSize).OnClick(screen, &DeckBuilderScreen::OnIconChange);
    screen.deckIconBackground = kit::Surface(icon, {.radius = 18}).Fill(6);
    screen.deckIcon = kit::Picture(icon).Fill(10);

    screen.deckName = kit::TextField(row, "Deck name", "pencil").Flex();
    screen.deckName->characterLimit = MAX_NAME_LENGTH;
    // The name reaches the deck when editing ends, not with each letter typed.
    screen.deckName->EditEnded.Subscribe(screen, &DeckBuilderScreen::OnNameEditEnd);

    const auto left = kit::Column(row, 0).Width(136);
    screen.cardsLeft = kit::Text(left, theme::Heading.Right()).Named("Cards left");
    kit::Text(left, "cards left", theme::Caption.Sized(20).Right());
}

// Turns an empty object into one bar: a track whose slider fills from the bottom up, with the cost
// as a caption below. The track is the flexible part, so it takes the height that the caption
// leaves.
void BuildPulseBar(Object& root) {
    const auto bar = ui::Edit(root).AsColumn(theme::SmallGap).With<CardPulsesItem>();
    const auto track = kit::Surface(bar, {.color = theme::Night.WithAlpha(0.7f), .radius = 6}).Flex();
    bar->slider = kit::Surface(track, {.color = theme::Amber, .radius = 6});
    bar->slider->fillFrom = ui::FillFrom::Bottom;
    bar->pulseCost = kit::Text(bar, theme::Caption.Sized(20).Centered());
}

void BuildNumbers(DeckBuilderScreen& screen, ui::Parent parent) {
    const auto row = kit::Row(parent).Height(236);
    screen.statistics = AddDeckRadar(row).Size(164);

    const auto costs = kit::Column(row, theme::SmallGap).Flex();
    const auto average = kit::Row(costs).AlignItems(Align::Center);
    kit::Text(average, "Average cost", theme::Caption.Sized(20)).Flex();
    screen.pulseAverage = kit::Text(average, theme::Subheading.In(theme::Amber)).Named("Average");
    screen.pulsesContainer = kit::Row(costs, 12).Flex().Even().GetObject();
    screen.pulseTemplate = BuildPulseBar;
}

void BuildDeck(DeckBuilderScreen& screen, ui::Parent parent) {
    const auto panel = kit::Panel(parent).Width(720).Pad(24);
    BuildIdentity(screen, panel);

    const auto slots = kit::ScrollGrid(panel, {300, 67}, 10)->Items().Named("Slots").Pad(0);
    screen.deckContainer = slots.GetObject();
    screen.deckSlotTemplate = [](Object& root) { BuildDeckSlotLayout(*root.Add<DeckBuilderCard>()); };
    BuildNumbers(screen, panel);

    const auto buttons = kit::Row(panel, 24);
    kit::SecondaryButton(buttons, "CLEAR").OnClick(screen, &DeckBuilderScreen::OnRemoveAll);
    kit::PrimaryButton(buttons, "SAVE").Flex().OnClick(screen, &DeckBuilderScreen::SaveDeck);
}

// The log owns a single strip, hidden at first, and a single animation that shows it. It is laid
// over the whole header, where the RULES button is too, so it lets presses through.
Ref<DeckBuilderMessageLog> AddMessageLog(ui::Parent parent) {
    constexpr float SECONDS = 2.4f;
    const auto log = ui::Add<DeckBuilderMessageLog>(parent, "Messages").PassThrough();
    const auto strip = kit::Surface(log, {.radius = ui::ROUND})
                           .At(Anchor::Center, {100, 0})
                           .Height(68)
                           .AsRow(12)
                           .Pad({28, 0})
                           .AlignItems(Align::Center)
                           .Hidden();
    log->messageObject = strip.With<DeckBuilderMessageObject>();
    log->messageObject->background = strip;
    log->messageObject->icon = kit::Icon(strip, "alert-circle", 36);
    log->messageObject->textField = kit::Text(strip, theme::Strong);

    log->animator = log.With<Animator>();
    // With 2.4 seconds the strip fades in until 0.2, stays opaque until 2.1 and is gone at 2.4,
    // when MessageShowed is called on the log. The last two keys count back from the end, so
    // another duration keeps the fade-out at 0.3 seconds. Below 0.5 seconds the keys would no
    // longer be in rising order.
    log->animator->AddState("Show", {.seconds = SECONDS, .trigger = DeckBuilderMessageLog::SHOW_TRIGGER, .blend = 0})
        .Fade(strip.With<ui::Group>(), {{0, 0}, {0.2f, 1}, {SECONDS - 0.3f, 1}, {SECONDS, 0}})
        .OnEnd({*log, &DeckBuilderMessageLog::MessageShowed});
    return log;
}

// The holder is the object that the screen switches on and off, and the dialog goes with it. The
// close button runs the same method of the screen, so nothing else has to learn that the rules
// were closed.
void BuildRules(DeckBuilderScreen& screen) {
    const auto holder = ui::AddBox(screen, "Rules").Hidden();
    const auto dialog = kit::Dialog(holder, "DECK RULES").OnClose(screen, &DeckBuilderScreen::OnHideDeckRules);
    screen.rulesHolder = holder.GetObject();
    screen.rulesContainer = kit::Column(dialog).GetObject();
    screen.ruleTemplate = [](Object& root) {
        const auto row = ui::Edit(root).AsRow(theme::Gap).AlignItems(Align::Center).With<RuleDescription>();
        kit::Icon(row, "chevron-right", 36, theme::Cyan);
        row->description = kit::Text(row, theme::Body).Flex();
    };
}

// Both buttons run the same method. The popup does not need to know which one was pressed, because
// the callback given to ShowPopup decides what happens to the card.
Ref<DeckCardInfoPopup> AddCardInfoPopup(ui::Parent parent) {
    const auto popup = ui::Add<DeckCardInfoPopup>(parent, "CardInfo").Hidden();
    // Closing goes straight to HidePopup, which drops the callback without calling it, so the deck
    // stays as it is.
    const auto dialog = kit::Dialog(popup, "CARD", 780).OnClose(*popup, &DeckCardInfoPopup::HidePopup);
    popup->cardContent = ui::Add<CardContent_New>(dialog, "Card").Height(CardContent_New::SIZE.y);
    // This is the overload for the card's content, which fills its own fields. ShowPopup relies on
    // them when it sets the card.
    BuildLayout(*popup->cardContent);
    popup->addButton = kit::PrimaryButton(dialog, "ADD TO DECK").OnClick(*popup, &DeckCardInfoPopup::OnButtonClicked);
    popup->removeButton = kit::DangerButton(dialog, "REMOVE").OnClick(*popup, &DeckCardInfoPopup::OnButtonClicked);
    return popup;
}

}  // namespace

void BuildLayout(DeckBuilderScreen& screen) {
    const auto page = kit::Page(screen, "DECK BUILDER").OnBack(screen, &DeckBuilderScreen::GoBackTriggered);
    kit::PillButton(page.header, "RULES", "help-circle").OnClick(screen, &DeckBuilderScreen::OnShowDeckRules);
    screen.messageLog = AddMessageLog(ui::AddBox(page.header).Fill());

    const auto columns = kit::Row(page, theme::Margin).Flex();
    BuildCollection(screen, columns);
    BuildDeck(screen, columns);

    // These three are attached to the screen and not to the page, so they take no room from the
    // two columns.
    BuildRules(screen);
    screen.cardInfoPopup = AddCardInfoPopup(screen);
    screen.saveOverlay = kit::BusyOverlay(screen, "Saving...").Hidden().GetObject();
}

}  // namespace tandor
