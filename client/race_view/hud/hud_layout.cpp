/*
 * Builds the race HUD in code. AddHud creates two canvas managers under one loader: the mobile one
 * gets the full layout through BuildLayout, the WebGL one a canvas and a hand of cards. In the
 * mobile HUD the corner helpers place widgets in the instruments box and store references to many
 * of them in the manager. The countdown, reconnect overlay, results and options hang from the
 * HUD's root instead, so fading the instruments leaves them alone. Offsets start at the named
 * anchor, with y pointing up.
 */
#include "client/kit/kit.h"
#include "client/race/input/ui_core_booster_button_controller.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/hand/cards_ui_canvas_manager_desktop.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hand/cover_ui_graffiti.h"
#include "client/race_view/hud/canvas_ui_toggle_controller.h"
#include "client/race_view/hud/counters/laps_ui.h"
#include "client/race_view/hud/counters/position_badge_ui.h"
#include "client/race_view/hud/counters/pulse_cells_ui.h"
#include "client/race_view/hud/counters/speedometer.h"
#include "client/race_view/hud/health/health_bar_canvas_manager.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/hud/log/action_logs_ui_manager.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/race_view/hud/warnings/race_timeout_warning_ui.h"
#include "client/race_view/minimap/minimap.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "client/screens/options/options_screen.h"

namespace tandor {
namespace {

/// Below every screen and alert.
constexpr int HUD_ORDER = -10;
/// Between the safe area's edge and the instruments.
constexpr float EDGE = 36;

// BuildLayout is picked by the type of T, so a widget added this way needs its own overload. The
// node is returned for the caller to place and keep.
template <class T>
ui::Node<T> AddWidget(ui::Parent parent, std::string name) {
    const auto widget = ui::Add<T>(parent, std::move(name));
    BuildLayout(*widget);
    return widget;
}

void AddTopLeft(GameplayUICanvasManager& hud, ui::Parent screen) {
    const auto bars =
        ui::Add<HealthBarCanvasManager>(screen, "HealthBars").Size(540, 200).At(ui::Anchor::TopLeft, {EDGE, -EDGE});
    bars->initialAnchorYPosition = 1;
    bars->distanceBetweenBars = 12;
    hud.healthBarCanvasManager = bars;

    const theme::ButtonStyle glass{
        .face = theme::Glass, .text = theme::Strong, .height = theme::TouchSize, .minWidth = theme::TouchSize};
    // The bars' box starts 36 below the top and is 200 high, so the button begins right under it,
    // at 236.
    kit::IconButton(screen, "settings", glass)
        .At(ui::Anchor::TopLeft, {EDGE, -EDGE - 200})
        .Named("Options")
        .OnClick(hud, &GameplayUICanvasManager::ToggleOptions);
}

void AddTopRight(GameplayUICanvasManager& hud, ui::Parent screen) {
    hud.lapsUI = AddWidget<LapsUI>(screen, "Laps").At(ui::Anchor::TopRight, {-EDGE, -EDGE});
    hud.positionBadgeUI =
        AddWidget<PositionBadgeUI>(screen, "Position").At(ui::Anchor::TopRight, {-EDGE - 288, -EDGE + 14});

    AddMinimap(screen).At(ui::Anchor::TopRight, {-EDGE, -EDGE - 104});

    const auto log =
        ui::Add<ActionLogsUIManager>(screen, "ActionLog").Size(720, 200).At(ui::Anchor::TopRight, {-EDGE, -EDGE - 320});
    log->movementSystem = log.PassThrough().With<ActionLogsMovementSystem>();
    // A line's plate is 44 high, so a step of 52 leaves a gap of 8, and four lines fill the log's
    // height of 200 exactly: 3 * 52 + 44.
    log->movementSystem->yDistanceBetweenLogs = 52;
    log.GetBox().clipsChildren = true;
    hud.actionLogsUIManager = log;
}

// Spectating is checked once, while the HUD is built, so a SpectateService must be registered
// before AddHud runs. The speedometer and the pulses are added either way.
void AddBottom(GameplayUICanvasManager& hud, ui::Parent screen) {
    hud.speedometer = AddWidget<Speedometer>(screen, "Speedometer").At(ui::Anchor::BottomLeft, {EDGE, EDGE});
    hud.pulseCellsUI = AddWidget<PulseCellsUI>(screen, "Pulses").At(ui::Anchor::Bottom, {-104, 264});
    // A spectator has no controls, and watches the hand of the followed racer in the row that can follow it.
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) {
        AddDesktopHandOfCards(screen);
        return;
    }
    ui::Edit(AddBoostButton(*screen)).At(ui::Anchor::BottomRight, {-EDGE, EDGE});
    AddHandOfCards(screen);
}

void AddCountdown(GameplayUICanvasManager& hud) {
    hud.imageCountDown =
        kit::Picture(hud).Size(720, 360).At(ui::Anchor::Center, {0, 200}).Named("Countdown").PassThrough().Hidden();
    for (const char* step : {"3", "2", "1", "go"}) {
        hud.countDownSprites.push_back(ui::Sprite::Load(Format("art/ui/race/countdown_{0}.svg", step)));
    }
}

void BuildLayout(GameplayUICanvasManager& hud) {
    hud.GetObject().Add<ui::Canvas>(HUD_ORDER);

    const auto instruments = ui::AddBox(hud, "Instruments").InSafeArea();
    hud.instruments = instruments.PassThrough().With<ui::Group>();
    // The instruments start invisible, and stay so until their group's alpha is raised.
    hud.instruments->alpha = 0;
    hud.incomingAttackUIManager = AddWidget<IncomingAttackUIManager>(instruments, "IncomingAttacks").PassThrough();
    AddTopLeft(hud, instruments);
    AddTopRight(hud, instruments);
    AddBottom(hud, instruments);
    AddWidget<RaceTimeoutWarningUI>(instruments, "TimeoutWarning").PassThrough();

    const auto graffiti = AddCoverUIGraffiti(hud).With<ui::Group>();
    const auto toggles = hud.GetObject().Add<CanvasUIToggleController>();
    toggles->fadeOutCanvasGroups = {hud.instruments, graffiti};
    // The key is tied to the canvas of the whole HUD, so it reaches further than the two groups
    // above.
    toggles->SpectatorToggleCanvases = {{hud.GetObject().Get<ui::Canvas>(), Key::H}};

    AddCountdown(hud);
    hud.reconnectUI = kit::BusyOverlay(hud, "Reconnecting...").Named("Reconnecting").Hidden().GetObject();
    hud.raceResultPopup = AddWidget<RaceResultPopupUI>(hud, "RaceResults");
    hud.optionsScreen = AddWidget<OptionsScreen>(hud, "OptionsScreen").Hidden().GetObject();
}

}  // namespace

// HUDLoader::OnCreate shows and starts the mobile HUD and hides the other, so both references must
// be set, and the mobile layout built, before it runs.
void AddHud(Object& scene) {
    Object& root = *scene.AddChild("HUD");
    const auto loader = root.Add<HUDLoader>();
    loader->mobile = ui::Add<GameplayUICanvasManager>(root, "Mobile").Hidden();
    BuildLayout(*loader->mobile);

    // The browser's HUD is never shown, so of its widgets it is given only its own layout of the hand.
    loader->webGl = ui::Add<GameplayUICanvasManager>(root, "WebGL").Hidden();
    // BuildLayout, which adds the mobile HUD's canvas, isn't called for this one, so it gets its
    // own here.
    loader->webGl->GetObject().Add<ui::Canvas>(HUD_ORDER);
    AddDesktopHandOfCards(ui::AddBox(*loader->webGl, "Instruments").InSafeArea());
}

}  // namespace tandor
