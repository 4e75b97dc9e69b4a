/*
 * Builds the debug panel in code and hands its parts to the menu. The buttons are bound to
 * DebugMenu's methods, while the labels, the slider and the dropdown are stored in its public
 * fields, through which the menu later writes and reads them. AddDebugMenu is the entry: it
 * creates the camera overlay, the menu and the area-of-effect markers under one root object.
 */
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/devtools/debug_menu/debug_menu_button.h"
#include "client/devtools/debug_menu/debug_screen.h"
#include "client/kit/kit.h"
#include "client/race_view/debug/bot_aoe_debug_helper.h"

namespace tandor {
namespace {

/// Over the HUD, below every screen and alert.
constexpr int MENU_ORDER = -5;

constexpr theme::ButtonStyle CHEAT{.face = {.color = theme::Panel, .radius = 14, .border = {theme::Line, 2}},
                                   .text = theme::Strong.Sized(22),
                                   .height = 64,
                                   .minWidth = 0,
                                   .sidePadding = 12};

/// A panel button; a toggle shows its state after its caption.
void Cheat(ui::Parent grid, DebugMenu& menu, const std::string& caption, void (DebugMenu::*action)(),
           std::optional<bool> toggle = {}) {
    // A click has two listeners: the menu's action, bound here, and the DebugMenuButton added
    // below, which subscribes itself in OnStart and changes only the caption.
    const auto button = kit::Button(grid, CHEAT, caption).OnClick(menu, action);
    const auto behaviour = button.GetObject().Add<DebugMenuButton>();
    // An absent `toggle` makes a plain button. A given one makes a toggle even when it is false,
    // and its value is the first state shown: false on "Stop bots" reads "Stop bots: OFF".
    behaviour->isToggleable = toggle.has_value();
    behaviour->defaultValue = toggle.value_or(false);
}

ui::Node<ui::Label> Reading(ui::Parent column, const std::string& name) {
    // The label starts without text, as `name` only names the node. DebugMenu::OnPlayersLoaded
    // writes caption and value together.
    return kit::Text(column, theme::Small.In(theme::Text).OneLine()).Named(name);
}

void AddCheats(ui::Parent parent, DebugMenu& menu) {
    // The cell height of 64 equals CHEAT.height, so change the two together.
    const auto grid = kit::Grid(parent, 4, {260, 64}, theme::SmallGap);
    Cheat(grid, menu, "End of race", &DebugMenu::SendToEndOfRace);
    // The last argument has to agree with the state that a race starts in, because the caption
    // only counts presses from there. False here matches the initial _botsStopped in DebugMenu.
    Cheat(grid, menu, "Stop bots", &DebugMenu::StopBots, false);
    Cheat(grid, menu, "Speed pads", &DebugMenu::ToggleSpeedModifiers, true);
    Cheat(grid, menu, "Obstacles", &DebugMenu::ToggleObstacles, true);
    Cheat(grid, menu, "Speed +", &DebugMenu::IncreaseBotSpeed);
    Cheat(grid, menu, "Speed -", &DebugMenu::DecreaseBotSpeed);
    Cheat(grid, menu, "Speed reset", &DebugMenu::ResetBotSpeed);
    Cheat(grid, menu, "Add health", &DebugMenu::AddBotHealth);
    Cheat(grid, menu, "Add armour", &DebugMenu::AddBotArmor);
    Cheat(grid, menu, "Add shield", &DebugMenu::AddBotShield);
    Cheat(grid, menu, "Hurt me", &DebugMenu::RemoveBotHealth);
    Cheat(grid, menu, "Hurt rival", &DebugMenu::RemoveOpponentBotHealth);
    Cheat(grid, menu, "Laps +", &DebugMenu::IncreaseLaps);
    Cheat(grid, menu, "Laps -", &DebugMenu::DecreaseLaps);
    Cheat(grid, menu, "Pulse regen x2", &DebugMenu::AddPulsePipeRegen);
    Cheat(grid, menu, "Pulse regen reset", &DebugMenu::ResetPulsePipeRegen);
    Cheat(grid, menu, "Pulses empty", &DebugMenu::SetPulseToZero);
    Cheat(grid, menu, "Pulses full", &DebugMenu::SetPulseToFull);
    Cheat(grid, menu, "Slow motion +", &DebugMenu::IncreaseSlowMotion);
    Cheat(grid, menu, "Slow motion -", &DebugMenu::DecreaseSlowMotion);
    Cheat(grid, menu, "AI cards", &DebugMenu::ToggleAICards, true);
    Cheat(grid, menu, "AI lanes", &DebugMenu::ToggleAIManeuvers, true);
    // False matches the initial _isCameraOn, as it does _aoeVisualsOn for the markers below.
    Cheat(grid, menu, "Debug camera", &DebugMenu::ToggleDebugCamera, false);
    Cheat(grid, menu, "AOE markers", &DebugMenu::EnableAOEVisuals, false);
}

void AddReadings(ui::Parent parent, DebugMenu& menu) {
    const auto column = kit::Column(parent, 4).Width(420);
    kit::Text(column, "RACER", theme::Caption);
    menu.maxSpeed = Reading(column, "MaxSpeed");
    menu.maxSpeedScore = Reading(column, "MaxSpeedScore");
    menu.acceleration = Reading(column, "Acceleration");
    menu.accelerationScore = Reading(column, "AccelerationScore");
    menu.durability = Reading(column, "Durability");
    menu.durabilityScore = Reading(column, "DurabilityScore");
    menu.willpower = Reading(column, "Willpower");
    menu.willpowerScore = Reading(column, "WillpowerScore");

    kit::Text(column, "SPEED: BASE, EFFECTS, TOTAL", theme::Caption).Margin({0, theme::Gap, 0, 0});
    const auto speeds = kit::Row(column, theme::Gap);
    // The placeholder has the same three decimals that DebugMenu writes, and stands until the
    // local racer's first position event.
    menu.baseSpeed = kit::Text(speeds, "0.000", theme::Strong.In(theme::Cyan)).Named("BaseSpeed");
    menu.effectsSpeed = kit::Text(speeds, "0.000", theme::Strong.In(theme::Amber)).Named("EffectsSpeed");
    menu.totalSpeed = kit::Text(speeds, "0.000", theme::Strong).Named("TotalSpeed");

    kit::Text(column, "CAMERA FIELD OF VIEW", theme::Caption).Margin({0, theme::Gap, 0, 0});
    // The new value is dropped because OnFOVDebugCamera reads it from menu.slider, so that field
    // must be assigned for the change to have an effect.
    menu.slider = kit::Slider(column).Named("FieldOfView").OnChange(menu, [&menu](float) { menu.OnFOVDebugCamera(); });
    menu.slider->minValue = 20;
    menu.slider->maxValue = 120;
    // Set without notifying, so that building the panel does not count as a change by the user and
    // call OnFOVDebugCamera.
    menu.slider->SetValueWithoutNotify(60);

    kit::Text(column, "AOE CARD", theme::Caption).Margin({0, theme::Gap, 0, 0});
    // Left without options here; DebugMenu::FillCardList supplies them from the card database.
    menu.AOEVisualsDropdown = kit::Dropdown(column).Named("AOECard");
}

void BuildLayout(DebugScreen& screen) {
    screen.GetObject().Add<ui::Canvas>(MENU_ORDER);
    kit::Badge(ui::AddBox(screen, "Frame").InSafeArea(), "DEBUG CAMERA", theme::Violet, 48)
        .At(Anchor::Top, {0, -theme::Margin});
}

}  // namespace

void BuildLayout(DebugMenu& menu) {
    menu.GetObject().Add<ui::Canvas>(MENU_ORDER);
    const auto window = kit::Panel(ui::AddBox(menu, "Area").InSafeArea())
                            .AsRow(theme::LargeGap)
                            .At(Anchor::Center)
                            .Named("DebugWindow");
    // The menu shows and hides this inner window, not its own object. The object with the
    // DebugMenu thus stays active while the panel is closed, and OnUpdate can go on reading the
    // key that opens it.
    menu.debugWindowGO = window.GetObject();

    const auto left = kit::Column(window, theme::Gap);
    kit::Text(left, "DEBUG", theme::Heading.In(theme::Amber));
    AddCheats(left, menu);
    // Plain text that has to be kept in step by hand with DebugMenu::ReadHotkeys.
    kit::Text(left, "K end of race  ·  L speed  ·  O speed reset  ·  P pulse regen  ·  ` or . this panel",
              theme::Small);
    AddReadings(window, menu);
}

void AddDebugMenu(Object& scene) {
    Object& root = *scene.AddChild("DebugTools");
    // The three tools hold no references to one another. The menu looks up the screen through
    // ServiceLocator, and the markers through Scenes::Find, at the moment a control needs them.
    BuildLayout(*ui::Add<DebugScreen>(root, "DebugScreen"));
    BuildLayout(*ui::Add<DebugMenu>(root, "DebugMenu"));
    AddAOEDebugMarkers(root);
}

}  // namespace tandor
