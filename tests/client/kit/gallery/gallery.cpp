/*
 * Builds sample pages out of the kit with fixed texts and values, so that its widgets can be seen
 * together in many states. The exported functions each fill a given root, and the helpers above
 * them add one panel or bar to the parent they are handed. Children are laid out in the order in
 * which they are added, so the order of the calls is the layout. Nothing here holds game state,
 * and apart from the main button of the city page no widget is handed back.
 */
#include "tests/client/kit/gallery/gallery.h"

namespace tandor::test {
namespace {

// Holds plain pointers to string literals, which lets the table below be constexpr. The cost is
// text because it is only ever shown.
struct Card {
    const char* name;
    const char* icon;
    const char* cost;
    Color accent;
};

// The deck panel states the number of entries by hand, and the controls page picks entry 1, so a
// change to this table has to be carried over to both.
constexpr Card CARDS[] = {
    {"ANTIVIRUS", "security", "2", theme::Cyan},     {"BASS BOMB", "speaker", "4", theme::Red},
    {"DEAD WEIGHT", "weight", "3", theme::Violet},   {"DISRUPTOR", "radar", "3", theme::Red},
    {"HYPER WINGS", "airplane", "5", theme::Violet}, {"LIFE BEAT", "heart", "3", theme::Cyan},
    {"POWER", "crown", "4", theme::Amber},
};

void AddTopBar(ui::Parent root) {
    const auto bar = kit::Bar(root);
    kit::Logo(bar);
    // Flex gives the greeting the spare width, which pushes the pills and icon buttons to the far
    // end of the bar.
    kit::Text(bar, "WELCOME, SwiftComet", theme::Caption.Sized(26)).Margin({32, 0}).Flex();
    const auto tokens = kit::PillButton(bar, "1,250", "coin");
    tokens->icon->color = theme::Amber;
    kit::Icon(tokens, "plus", 32, theme::Cyan);
    const auto pods = kit::PillButton(bar, "PODS", "cube").Pad({24, 0, 12, 0});
    pods->icon->color = theme::Pink;
    kit::Badge(pods, "2");
    kit::IconButton(bar, "volume-high");
    kit::IconButton(bar, "menu");
}

void AddSeasonPanel(ui::Parent parent) {
    const auto panel = kit::Panel(parent, theme::Glass).AsRow(theme::LargeGap);
    kit::Icon(panel, "trophy", 88, theme::Amber);
    const auto lines = kit::Column(panel, theme::SmallGap).Flex();
    const auto heading = kit::Row(lines);
    kit::Text(heading, "SEASON 1", theme::Heading.Sized(36)).Flex();
    kit::Text(heading, "12d 04h", theme::Caption);
    const auto progress = kit::Row(lines, theme::LargeGap);
    // The fill of 0.6 stands for the "3 / 5" beside it; the two are set separately and have to be
    // changed together.
    kit::ProgressBar(progress, theme::Amber).Flex()->fillAmount = 0.6f;
    kit::Text(progress, "3 / 5", theme::Strong.Sized(26));
}

// Gives back the tile so that the caller can size it or put effects on it: in the card grid the
// grid sets the size, elsewhere the caller must.
ui::Node<ui::Button> AddCard(ui::Parent grid, const Card& card) {
    // The name is not unique on the cards page, where the same card is added several times.
    const auto tile = kit::Tile(grid, theme::Accented(card.accent)).Named(card.name).Pad({6, 28, 6, 6}).Gap(10);
    const auto disc = kit::Surface(tile, theme::Round(card.accent.WithAlpha(0.22f))).Size(130);
    kit::Icon(disc, card.icon, 96);
    const auto plate =
        kit::Panel(tile, {.color = theme::Night.WithAlpha(0.65f), .radius = 12}).Pad(6).Gap(2).Flex().CenterItems();
    kit::Text(plate, card.name, theme::Subheading.Sized(22));
    kit::Icon(plate, "sword", 24, card.accent);
    // Pinned to the tile's corner with an offset of 10 on both axes, so it overlaps the edge and
    // takes no place in the column.
    const auto cost =
        kit::Surface(tile, theme::Round(theme::Amber, {theme::Night, 4})).At(Anchor::TopLeft, {-10, 10}).Size(54);
    kit::Text(cost, card.cost, theme::Subheading.In(theme::Night).Centered());
    return tile;
}

void AddDeckPanel(ui::Parent parent) {
    const auto panel = kit::Panel(parent).Width(648);
    const auto heading = kit::Row(panel, theme::LargeGap);
    kit::TextField(heading, "Deck name", "pencil").Flex()->SetText("Night Shift");
    // The 7 matches the entries of CARDS, and the 10 matches these plus the three empty slots
    // below. In two columns they fill five rows.
    kit::Text(heading, "7<color=#9B98CC> / 10", theme::Heading);

    const auto slots = kit::Grid(panel, 2, {0, 60}, 12);
    for (const Card& card : CARDS) {
        const auto slot = kit::Panel(slots, theme::Accented(card.accent)).AsRow(12).Pad({12, 0});
        kit::Badge(slot, card.cost, theme::Amber, 36);
        kit::Text(slot, card.name, theme::Subheading.Sized(22)).Flex();
        kit::Icon(slot, card.icon, 32);
    }
    for (int empty = 0; empty < 3; ++empty) kit::Surface(slots, theme::Sunken);

    const auto charts = kit::Row(panel, theme::SmallGap).Flex();
    // Values go with captions by position: Tactics 0.5, Offense 0.7, Speed 0.55, Defense 0.9.
    kit::Radar(charts, {"Tactics", "Offense", "Speed", "Defense"})->values = {0.5f, 0.7f, 0.55f, 0.9f};
    for (const float share : {0.04f, 1.0f, 0.5f, 0.3f, 0.04f}) {
        const auto bar = kit::Surface(charts, {.color = theme::Amber, .radius = 6}).Flex().Margin({3, 40});
        // Filled from the bottom, so the surfaces read as a bar chart: a share of 0.5 paints the
        // lower half, and 0.04 leaves a sliver instead of a gap.
        bar->fillFrom = ui::FillFrom::Bottom;
        bar->fillAmount = share;
    }

    const auto buttons = kit::ButtonRow(panel);
    kit::SecondaryButton(buttons, "CLEAR");
    kit::PrimaryButton(buttons, "SAVE").Flex(1.5f);
}

void AddButtons(ui::Parent panel) {
    // One row for each style, with the same three states in each: ready, switched off and busy.
    // That makes twelve buttons to compare.
    for (const theme::ButtonStyle& style : {theme::Primary, theme::Reward, theme::Secondary, theme::Danger}) {
        const auto row = kit::ButtonRow(panel);
        kit::Button(row, style, "READY", "flag-checkered");
        kit::Button(row, style, "OFF")->SetInteractable(false);
        kit::Button(row, style, "BUSY")->loading = true;
    }
}

void AddFields(ui::Parent panel) {
    kit::Switch(panel, "Music")->SetOn(true);
    kit::Switch(panel, "Vibration");
    kit::Slider(panel)->SetValue(0.7f);
    kit::CheckBox(panel, "Do not show this again")->SetOn(true);
    // Left empty here. The screenshot case finds the field by this text and fills it, so the two
    // must stay the same.
    kit::TextField(panel, "Your name");
    kit::Dropdown(panel, {"Neon Docks", "Sky Loop", "Old Foundry"});
}

}  // namespace

// The backdrop is added first so that everything after it is drawn on top. The play button is
// returned because the windowed program locates it and listens for its click.
Ref<ui::Button> BuildCityPage(ui::Parent root) {
    kit::Backdrop(root);
    AddTopBar(root);

    // The margins of 168 and 200 keep the column clear of the top bar and of the tab bar, which is
    // 128 high.
    const auto side = kit::Column(root, 28).Dock(Edge::Right, 712).Margin({0, 168, theme::Margin, 200});
    AddSeasonPanel(side);
    // Takes up the free height, so the season panel stays at the top and the buttons sit at the
    // bottom.
    kit::Spacer(side);
    const auto play = kit::Button(side, theme::Hero, "PLAY NOW");
    kit::SecondaryButton(side, "SPECTATE");
    kit::Text(side, "OPENS IN <color=white>02h : 14m", theme::Caption.Centered());

    const auto tabs = kit::Bar(root, Edge::Bottom, 128).Justify(Align::Center).With<ui::ToggleGroup>();
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the braced entries after it convert to that type.
    for (const auto& [caption, icon] :
         {std::pair{"HOME", "home"}, {"RACERS", "account"}, {"DECKS", "cards"}, {"ARENAS", "flag-checkered"}}) {
        const auto tab = kit::Button<ui::Toggle>(tabs, theme::Plain, caption, icon).AsColumn(4).Size(224, 112);
        ui::Node(tab->icon).Size(52);
        tab->caption->style.size = 22;
        // The new tab is already a child of the bar here, so the count is 1 for HOME alone, and it
        // is the one that starts switched on. Another child added to the bar earlier would leave
        // every tab off.
        tab->SetOn(tabs.GetObject().ChildCount() == 1);
    }
    return play;
}

void BuildCardsPage(ui::Parent root) {
    const auto page = kit::Page(root, "DECK BUILDER").AsRow(48);
    const auto collection = kit::Column(page).Flex();
    const auto tabs = kit::Tabs(collection);
    kit::Chip(tabs, "ALL")->SetOn(true);
    for (const char* caption : {"OFFENSIVE", "DEFENSIVE", "REMIX"}) kit::Chip(tabs, caption);

    const auto grid = kit::ScrollGrid(collection, {196, 250});
    for (std::size_t i = 0; i < 30; ++i) {
        // The seven cards repeat to fill the grid: card 8 is entry 1 again, and the last, 29, is
        // also entry 1.
        const auto card = AddCard(grid, CARDS[i % std::size(CARDS)]);
        // Every fourth card, from 0 to 28, is drawn grey. The group puts the material on the tile
        // together with its contents. As 4 and 7 share no factor, the grey falls on different
        // cards along the grid.
        card.With<ui::Group>()->material = {.grey = i % 4 == 0 ? 1.0f : 0};
    }
    AddDeckPanel(page);
}

void BuildControlsPage(ui::Parent root) {
    const auto page = kit::Page(root, "CONTROLS");
    kit::IconButton(page.header, "help-circle-outline");
    const auto top = kit::Row(page, 24);
    // The two panels share the row's width 3 to 2.
    AddButtons(kit::Panel(top).Flex(3).Gap(24));
    AddFields(kit::Panel(top).Flex(2));

    const auto lists = kit::Row(page, 24).Flex().Even();
    // The three panels show a list's states side by side: loading, empty and failed. The middle
    // list never gets rows, so its empty text shows.
    kit::LoadingNotice(kit::Panel(lists));
    kit::ScrollList(kit::Panel(lists))->emptyText = "No races yet";
    kit::ErrorNotice(kit::Panel(lists), "The list could not be loaded.");
    const auto effects = kit::Panel(lists).AsRow().CenterItems();
    // No grid sizes the card here, so it is given the 196 by 250 of the cards page. The dissolve
    // of 0.3 shows it partly gone.
    AddCard(effects, CARDS[1]).Size(196, 250).With<ui::Group>()->material.dissolve = 0.3f;
    const auto dial = kit::Picture(effects, ui::Sprite::Load("art/ui/night_city.svg"), ui::Fit::Cover).Size(160);
    dial->radius = ui::ROUND;
    dial->fillFrom = ui::FillFrom::Clockwise;
    dial->fillAmount = 0.85f;
}

void BuildDialog(ui::Parent root) {
    const auto dialog = kit::Dialog(root, "ENTRY FEE");
    // Closing is handled but does nothing, as the page is only looked at. A caller that wants a
    // page behind the dialog builds that page first.
    dialog.OnClose(dialog, [] {});
    kit::Icon(dialog, "coin", 112, theme::Amber);
    kit::Text(dialog,
              "Entering this arena costs <b><color=#FFC53D>250 tokens</color></b>. You keep racing until you have lost "
              "three times.",
              theme::Body.Centered());
    const auto buttons = kit::ButtonRow(dialog);
    kit::SecondaryButton(buttons, "CANCEL");
    kit::PrimaryButton(buttons, "PAY");
}

}  // namespace tandor::test
