/*
 * Lays out the panels over a test-track race: a card picker at the left, a hand-slot picker at the
 * bottom right and a row of debug actions at the top. Each panel gets one ready button and a
 * template that dresses further buttons in the same style. The controllers' fields must be filled
 * before their OnStart runs, which makes no picker buttons when the ready one is missing.
 */
#include "client/devtools/test_track/test_track_ui_controller.h"
#include "client/kit/kit.h"
#include "client/race_view/spectator/test_track_camera_controller.h"

namespace tandor {
namespace {

/// Over the HUD, below the debug menu.
constexpr int PANELS_ORDER = -6;

// Ready buttons and those made from templates share this style, so they look alike within a list.
constexpr theme::ButtonStyle PICK{.face = {.color = theme::Panel, .radius = 14, .border = {theme::Line, 2}},
                                  .text = theme::Strong.Sized(22),
                                  .height = 60,
                                  .minWidth = 0,
                                  .sidePadding = 12,
                                  .selectedFace = theme::Glowing(theme::Cyan)};

template <class T>
Ref<T> Pick(ui::Parent parent, const std::string& name) {
    // The component goes onto the button's own object, where FindParts later looks for the button
    // and its label.
    const auto button = kit::Button(parent, PICK, name);
    return button.GetObject().template Add<T>();
}

}  // namespace

void AddTestTrackPanels(Object& scene) {
    // The debug column's first option moves the camera from racer to racer.
    scene.AddChild("TestTrackCamera")->Add<TestTrackCameraController>();
    const auto root = ui::Add<TestTrackUIController>(*scene.AddChild("TestTrackPanels"), "Panels");
    TestTrackUIController& controller = *root;
    controller.GetObject().Add<ui::Canvas>(PANELS_ORDER);
    const auto area = ui::AddBox(controller, "Area").InSafeArea();

    // Between the health bars and the speedometer, and above the boost button.
    const auto cards = kit::Panel(area, theme::Glass).Width(340).Span({0, 0.2f}, {0, 0.7f}).Named("CardsPanel");
    // The panel is 340 wide and centred on its position, so 206 less 170 leaves its left edge 36
    // from the side, the same margin as the slots panel has at the right.
    cards.GetBox().position = {36 + 170, 0};
    kit::Text(cards, "CARDS", theme::Caption);
    const auto list = kit::ScrollList(cards, theme::SmallGap).Flex();
    controller.CardsPanel = cards.GetObject();
    // New cards go inside the scrolling part of the list, not beside it.
    controller.CardContainer = list->Inside();
    // The button is added and dressed before anything calls Setup, because Setup looks for both
    // the button and its label on this object.
    controller.CardTemplate = [](Object& button) {
        const auto node = ui::Edit(button).template With<ui::Button>();
        kit::Dress(*node, PICK, "Card");
        button.Add<TestTrackCardUIButton>();
    };
    controller.ButtonElement = Pick<TestTrackCardUIButton>(list, "Card");

    const auto slots =
        kit::Panel(area, theme::Glass).Width(300).At(Anchor::BottomRight, {-36, 290}).Named("SlotsPanel");
    kit::Text(slots, "HAND SLOT", theme::Caption);
    const auto slotColumn = kit::Column(slots, theme::SmallGap);
    controller.SlotsPanel = slots.GetObject();
    controller.SlotContainer = slotColumn.GetObject();
    controller.SlotTemplate = [](Object& button) {
        const auto node = ui::Edit(button).template With<ui::Button>();
        kit::Dress(*node, PICK, "Hand Slot");
        button.Add<TestTrackSlotUIButton>();
    };
    controller.SlotElement = Pick<TestTrackSlotUIButton>(slotColumn, "Hand Slot");

    const auto debug = kit::Panel(area, theme::Glass).AsRow(theme::SmallGap).At(Anchor::Top, {0, -150});
    const auto column = ui::Add<TestDebugPanelUIController>(debug, "TestDebugPanel").AsRow(theme::SmallGap);
    controller.TestDebugPanel = debug.GetObject();
    column->ButtonTemplate = [](Object& button) {
        const auto node = ui::Edit(button).template With<ui::Button>();
        kit::Dress(*node, PICK, "Option");
        button.Add<TestDebugUIButton>();
    };
    column->ButtonElement = Pick<TestDebugUIButton>(column, "Option");
    // Unlike the first card and the first slot, this button never becomes an option: each option
    // is made from the template, so the example stays hidden.
    column->ButtonElement->GetObject().SetActive(false);
}

}  // namespace tandor
