/*
 * Builds the widgets of both warning displays in code. The attack warnings get five panels, each
 * with a stack of icons and a badge, and each icon gets an animator with named states for
 * appearing, disappearing, colour and opacity. Every panel carries a targeting type and a lane
 * side and is added to the manager's list. The timeout banner is one surface with a label on it.
 */
#include "client/kit/kit.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/race_view/hud/warnings/race_timeout_warning_ui.h"

namespace tandor {
namespace {

using Icon = IncomingAttackIconElement;
using Side = IncomingAttackElementUI::LanePosition;

constexpr int ICONS_PER_PANEL = 3;
constexpr float ICON_SIZE = 92;
// Colour and opacity have layers of their own, so that either can change without replacing the
// other or the scaling on the default layer.
constexpr int COLOR_LAYER = 1;
constexpr int ALPHA_LAYER = 2;

void AddIconStates(Icon& icon, const ui::Node<ui::Shape>& plate) {
    Animator& animator = *icon.animator;
    // The end callback tells the icon that it has fully appeared; "Disappear" below reports back
    // in the same way.
    animator.AddState("Appear", {.seconds = 0.25f, .blend = 0})
        .Scale(plate, {{0, 0}, {0.25f, 1, Ease::OutBack}})
        .OnEnd({icon, &Icon::IncomingAttackAppearFinished});
    animator.AddState("Disappear", {.seconds = 0.2f, .blend = 0})
        .Scale(plate, {{0, 1}, {0.2f, 0, Ease::InBack}})
        .OnEnd({icon, &Icon::IncomingAttackDisappearFinished});

    const std::pair<const char*, Color> colors[] = {{"ColorDefault", theme::Muted},
                                                    {"ColorFar", theme::Amber},
                                                    {"ColorClose", Color::Hex(0xFF8A3D)},
                                                    {"ColorVeryClose", theme::Red},
                                                    {"ColorActivated", theme::Text}};
    // One colour drives three parts of the plate: a deep shade fills it, the colour itself draws
    // the border, and a 70% version glows.
    for (const auto& [state, color] : colors) {
        animator.AddState(state, {.seconds = 0.1f, .layer = COLOR_LAYER})
            .Tint(plate, theme::Deep(color))
            .Set(PropertyOf(plate, plate->border.color), color)
            .Set(PropertyOf(plate, plate->glow.color), color.WithAlpha(0.7f));
    }

    // Each later icon peeps out from behind the one before.
    float depth = 0;
    // The order of this list matters, because `depth` counts along it: Alpha100 rests at (0, 0),
    // Alpha75 at (-14, 14) and Alpha25 at (-28, 28).
    for (const auto& [state, alpha] : {std::pair{"Alpha100", 1.0f}, {"Alpha75", 0.75f}, {"Alpha25", 0.25f}}) {
        animator.AddState(state, {.seconds = 0.1f, .layer = ALPHA_LAYER})
            .Fade(icon, alpha)
            .Move(plate, Vec3(-14, 14, 0) * depth++);
    }
}

Ref<Icon> AddIcon(ui::Parent stack) {
    const auto icon = ui::Add<Icon>(stack, "Warning");
    const auto plate = kit::Surface(icon, theme::Glowing(theme::Muted));
    icon->icon = kit::Picture(plate).Fill(12);
    icon->animator = icon.With<Animator>();
    // This must follow the line that sets `icon->animator`, which `AddIconStates` dereferences.
    AddIconStates(*icon, plate);
    return icon;
}

void AddPanel(IncomingAttackUIManager& warnings, std::string name, sim::ETargetingType type, Side side, Vec2 offset) {
    const auto panel =
        ui::Add<IncomingAttackElementUI>(warnings, std::move(name)).Size(ICON_SIZE).At(ui::Anchor::Center, offset);
    panel->targetingType = type;
    panel->lanePosition = side;

    const auto stack = ui::AddBox(panel, "Icons");
    for (int i = 0; i < ICONS_PER_PANEL; ++i) panel->icons.push_back(AddIcon(stack));
    panel->quantityText = kit::Badge(panel, "", theme::Red).At(ui::Anchor::BottomRight, {14, -14});
    warnings.incomingAttackUIElements.push_back(panel);
}

}  // namespace

// Directional attacks have three panels that differ only by side, so both type and side are needed
// to tell the panels apart.
void BuildLayout(IncomingAttackUIManager& warnings) {
    using enum sim::ETargetingType;
    AddPanel(warnings, "Bombardment", Bombardment, Side::Middle, {-70, 300});
    AddPanel(warnings, "Homing", Homing, Side::Middle, {70, 300});
    AddPanel(warnings, "LeftLane", Directional, Side::Left, {-300, -130});
    AddPanel(warnings, "OwnLane", Directional, Side::Middle, {0, -130});
    AddPanel(warnings, "RightLane", Directional, Side::Right, {300, -130});
}

void BuildLayout(RaceTimeoutWarningUI& warning) {
    const auto banner = kit::Surface(warning, theme::Accented(theme::Red)).Size(720, 64).At(ui::Anchor::Top, {56, -36});
    warning.backgroundImage = banner;
    // The label is a child of the banner, so switching the banner off hides both, though each is
    // faded by itself.
    warning.text = kit::Text(banner, theme::Strong.Sized(28).Centered()).Fill({16, 0});
}

}  // namespace tandor
