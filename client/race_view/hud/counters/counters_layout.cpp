/*
 * Builds the widgets of four race counters: laps, position, pulses and speed. Each BuildLayout
 * overload takes a component that already exists, adds the widgets beneath it and stores in its
 * fields those that it updates later. The values shown here are placeholders until the component
 * writes its own.
 */
#include "client/kit/kit.h"
#include "client/race_view/hud/counters/laps_ui.h"
#include "client/race_view/hud/counters/position_badge_ui.h"
#include "client/race_view/hud/counters/pulse_cells_ui.h"
#include "client/race_view/hud/counters/speedometer.h"

namespace tandor {
namespace {

constexpr int SPEED_BARS = 10;
constexpr int PULSE_CELLS = 10;

}  // namespace

void BuildLayout(LapsUI& laps) {
    const auto panel = ui::Edit(laps).Size(264, 92).AsRow(theme::SmallGap).CenterItems();
    kit::Surface(panel, theme::Glass).Fill();

    const auto flag = kit::Icon(panel, "flag", 44).Margin({0, 0, 12, 0});
    laps.newLapSprite = flag;
    // Laps 1 and 2 have the plain flag. Lap 3 and later ones get the chequered flag, as LapsUI
    // stays on the last icon.
    laps.lapsCounterIcons = {ui::Sprite::FromIcon("flag"), ui::Sprite::FromIcon("flag"),
                             ui::Sprite::FromIcon("flag-checkered")};
    laps.lapText = kit::Text(panel, "1", theme::Title.Sized(60));
    kit::Text(panel, "/", theme::Strong.In(theme::Muted)).Margin({0, 14, 0, 0});
    laps.maxLapText = kit::Text(panel, theme::Strong.In(theme::Muted)).Margin({0, 14, 0, 0});

    laps.animator = panel.With<Animator>();
    // The lap number is at its smallest at 1 second, which is when LapsUI changes the text under
    // its default delayAnimationDurationSec. Move that key and the delay together, or the number
    // will be seen to change at full size. The flag is back to its own size by then, and its
    // colour by 1.4.
    laps.animator->AddState(LapsUI::LAP_CHANGED_STATE, {.seconds = 1.4f})
        .Scale(flag, {{0, 1}, {0.25f, 1.7f, Ease::OutBack}, {0.8f, 1.7f}, {1, 1}})
        .Tint(flag, {{0, theme::Text}, {0.2f, theme::Amber}, {1, theme::Amber}, {1.4f, theme::Text}})
        .Scale(laps.lapText, {{0.85f, 1}, {1, 0.2f}, {1.4f, 1, Ease::OutBack}});
}

void BuildLayout(PositionBadgeUI& badge) {
    const auto box = ui::Edit(badge).Size(200, 120);
    badge.positionText = kit::Text(box, theme::Display.Sized(104).In(theme::Amber).Right());
    badge.positionText->outline = {theme::Night.WithAlpha(0.7f), 3};
}

void BuildLayout(PulseCellsUI& pulses) {
    const auto row = ui::Edit(pulses).Size(956, 66).AsRow(theme::SmallGap).AlignItems(ui::Align::Center);
    const auto disc = kit::Surface(row, theme::Round(theme::Night, {theme::Amber, 4})).Size(66);
    pulses.pulseCellsText = kit::Text(disc, "0", theme::Heading.In(theme::Amber).Centered());

    const auto track =
        kit::Surface(row, theme::Round(theme::Night.WithAlpha(0.9f), {theme::Line, 2})).Flex().Height(26);
    // PulseCellsUI animates the fill amount of this surface, while the track behind it keeps its
    // full length.
    pulses.bar = kit::Surface(track, theme::Round(theme::Amber));
    // Starts at 1 because the lines stand between cells: 10 cells need 9 lines, at 0.1 to 0.9 of
    // the track. The cast keeps the division from being done in integers, which would put them all
    // at 0.
    for (int cell = 1; cell < PULSE_CELLS; ++cell) {
        const float x = static_cast<float>(cell) / PULSE_CELLS;
        kit::Surface(track, {.color = theme::Night}).Size(3, 24).At({x, 0.5f});
    }
    pulses.maxPowerText = kit::Text(track, "MAX", theme::Caption.In(theme::Night).Centered()).Fill().GetObject();
}

void BuildLayout(Speedometer& speedometer) {
    const auto panel = ui::Edit(speedometer).Size(264, 148);
    kit::Surface(panel, theme::Glass);
    speedometer.totalSpeedtext =
        kit::Text(panel, theme::Display.Sized(76).Right()).Size(160, 96).At(ui::Anchor::TopLeft, {16, -6});
    kit::Text(panel, "km/h", theme::Caption.Sized(22)).At(ui::Anchor::TopRight, {-20, -58});

    const auto row = kit::Row(panel, 6).Size(216, 22).At(ui::Anchor::Bottom, {0, 22}).Even();
    for (int i = 0; i < SPEED_BARS; ++i) {
        // The slot is a backing that stays in place. The speedometer is handed just the coloured
        // surface inside it, in order from the first bar: six cyan, then four pink.
        const auto slot = kit::Surface(row, {.color = theme::Line, .radius = 4});
        speedometer.bars.push_back(kit::Surface(slot, {.color = i < 6 ? theme::Cyan : theme::Pink, .radius = 4}));
    }
}

}  // namespace tandor
