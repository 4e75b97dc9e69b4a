/*
 * Builds the widgets of the racer selection screen and keeps references to them in the screen's
 * public fields. The page is laid out from top to bottom: a header with counts and buttons, the
 * filter row with the pager, the card slots, and room for the navigation bar. Presses on the
 * header's buttons go straight to the screen's methods, while a press on a filter goes to that
 * filter first.
 */
#include "client/lobby/navigation/navigation_bar.h"
#include "client/lobby/racers/collection_widgets.h"
#include "client/lobby/racers/select_drivon_screen.h"

namespace tandor {
namespace {

using Screen = SelectDrivonScreen;

void BuildHeader(Screen& screen, ui::Parent header) {
    kit::Text(header, "OWNED", theme::Caption);
    screen.drivonsCountText = kit::Text(header, theme::Heading).Named("Count").Margin({0, 0, theme::Gap, 0});

    const auto capsules = kit::Row(header).Margin({0, 0, theme::Gap, 0});
    kit::Text(capsules, "CAPSULES", theme::Caption);
    screen.capsulesCountText = kit::Text(capsules, theme::Heading.In(theme::Amber));
    screen.withCapsuleLayout = capsules.GetObject();

    // The store button gets a row of its own, so that two switches stay independent:
    // noCapsuleLayout is the button, and objectsToHideOnIOSProd holds the row around it. With the
    // row hidden, the button stays out of sight whatever its own state.
    const auto store = kit::Row(header);
    screen.noCapsuleLayout = kit::PillButton<BasicButton>(store, "GET A CAPSULE", "store")
                                 .OnClick(screen, &Screen::OnBuyCapsulePressed)
                                 .GetObject();
    screen.objectsToHideOnIOSProd = {store.GetObject()};

    screen.createDrivonButton =
        kit::PillButton<BasicButton>(header, "CREATE", "wrench").OnClick(screen, &Screen::LoadCreateDrivonScene);
    kit::PillButton<BasicButton>(header, "FACTION POWERS", "flash").OnClick(screen, &Screen::OnOpenFactionsPowers);
    kit::IconButton<BasicButton>(header, "help-circle")
        .Named("Help")
        .OnClick(screen, &Screen::ShowDrivonUniverseScreen);
    screen.homeButton = kit::IconButton<BasicButton>(header, "home")
                            .Named("Home")
                            .OnClick(screen, [&screen] { screen.OnGoHomePressed(); })
                            .GetObject();
}

// The type serves as the object's name, as the filterType and as the caption, so a changed string
// changes all three. The caption is shown in capitals, but filterType keeps the spelling given
// here.
Ref<DrivonFilterElementButton> AddFilter(ui::Parent row, const std::string& type) {
    const auto filter = ui::Add<DrivonFilterElementButton>(row, type).Height(64).AsRow(12).Pad({24, 0, 12, 0});
    kit::AddFace(*filter, theme::Pill);
    filter.OnClick(filter, &DrivonFilterElementButton::OnSelected);
    filter->filterType = type;
    filter->_Selector =
        kit::Surface(filter, theme::Round(theme::Deep(theme::Pink), {theme::Pink, 3})).Fill().GetObject();
    filter->_text = kit::Text(filter, type, theme::Pill.text);
    filter->_text->style.uppercase = true;
    // The button's face dims its caption while it cannot be pressed.
    filter->caption = filter->_text;

    // The minimum width equals the height, so a short number sits in a circle, and a longer one
    // widens it.
    const auto circle =
        kit::Surface(filter, theme::Round(WHITE)).Height(40).MinWidth(40).AsRow().Pad({8, 0}).CenterItems();
    filter->_circle = circle;
    filter->_number = kit::Text(circle, theme::Caption.Centered());
    return filter;
}

void BuildCapsuleHint(Screen& screen, ui::Parent slot) {
    const auto hint = kit::Panel(slot, theme::Accented(theme::Amber)).CenterItems();
    kit::Text(hint, "WANT YOUR OWN RACER?", theme::Heading.Sized(36).In(theme::Amber));
    kit::Text(hint, "A capsule holds a racer with its own looks, stats and faction power.",
              theme::Body.Sized(26).Centered())
        .AlignSelf(Align::Stretch);
    kit::Button<BasicButton>(hint, theme::Reward, "BUY A CAPSULE").OnClick(screen, &Screen::OnBuyCapsulePressed);
    screen.buyCapsuleNotification = hint.GetObject();
}

}  // namespace

void BuildLayout(SelectDrivonScreen& screen) {
    const auto page = kit::Page(screen, "RACERS").OnBack(screen, &Screen::OnGoBackPressed);
    screen.backButton = page.back.GetObject();
    page.title.Margin({20, 0});
    BuildHeader(screen, page.header);

    const auto top = kit::Row(page);
    const auto filters = kit::Row(top).Named("Filters").Flex().Hidden();
    screen.filterSection = filters.GetObject();
    // The filters are stored in the order in which they stand in the row, with ALL_FILTER at index
    // 0.
    for (const char* type : {Screen::ALL_FILTER, "Mutant", "Mecha", "Basic", "Tek", "Boff", "Styler"})
        screen.drivonFilters.push_back(AddFilter(filters, type));
    AddPager(top, screen);

    // One card is made for each slot, so a card's index in drivonCardUIs is also its slot's index.
    // The capsule hint below needs at least two slots, as it shares the second one with that
    // slot's card.
    const auto slots = AddPageSlots(page);
    for (const auto& slot : slots) {
        screen.drivonCardUIs.push_back(ui::Add<DrivonCardUI>(slot, "Card"));
        BuildLayout(*screen.drivonCardUIs.back());
    }
    // It shows beside a lone racer, so this slot is free then.
    BuildCapsuleHint(screen, slots[1]);

    // The bar is a child of the screen and not of the page, so it takes no room in the page by
    // itself. This empty box keeps the room free at the bottom, and both are stored so that they
    // can be switched together.
    screen.navigationBarRoom = ui::AddBox(page, "BarRoom").Height(NavigationBar::HEIGHT - theme::LargeGap).GetObject();
    const auto bar = ui::Add<NavigationBar>(screen, "NavigationBar");
    BuildLayout(*bar, "RACERS");
    screen.navigationBar = bar.GetObject();
}

}  // namespace tandor
