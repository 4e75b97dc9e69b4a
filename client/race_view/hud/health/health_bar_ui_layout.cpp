/*
 * Builds the widgets of one health bar and links them into HealthBarUI and its helper components.
 * BuildLayout makes a row of place, mask, name with fills, and health number, then adds the
 * animator's protection states and the target area. The fills and the panel are created before the
 * steps that refer to them. AddDebuffIconTo is called later, when HealthBarUI needs an icon and
 * has no hidden one to reuse.
 */
#include "client/kit/kit.h"
#include "client/race_view/hud/health/health_bar_ui.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {
namespace {

constexpr float ICON_SIZE = 30;

void AddMask(HealthBarUI& bar, ui::Parent row, Color accent) {
    const auto ring = kit::Surface(row, theme::Round(theme::Deep(accent), {accent, 3})).Size(60);
    bar.defaultMask = kit::Picture(ring).Fill(5);
    bar.maskImage = ui::Add<RemoteRawImage>(ring, "Mask").Fill(5);
    bar.maskImage->fit = ui::Fit::Cover;
    // The ring is 60 wide and the pictures sit 5 inside it, which leaves 50; a radius of 25 makes
    // them circles.
    bar.maskImage->radius = bar.defaultMask->radius = 25;
    bar.maskNotLoaded = kit::Icon(ring, "account", 40, accent).GetObject();
}

Ref<ShieldBarUI> AddProtectionFill(ui::Parent row, const char* name, Color color) {
    const auto fill = kit::Surface(row, theme::Round(color)).Named(name);
    const auto bar = fill.With<ShieldBarUI>();
    // ShieldBarUI::OnCreate empties the fill through this link, so it must be set before that
    // runs.
    bar->shieldBar = fill;
    return bar;
}

void AddNameAndFills(HealthBarUI& bar, ui::Parent row) {
    const auto column = kit::Column(row, 4).Flex();
    const auto heading = kit::Row(column, 4).Height(ICON_SIZE);
    bar.userNameText = kit::Text(heading, theme::Strong.Sized(24)).Flex();
    const auto reaction = kit::Picture(heading).Size(ICON_SIZE).Named("Reaction");
    bar.healthBarReactionIcon = reaction.With<ReactionIconHUD>();
    bar.healthBarReactionIcon->reactIcon = reaction;
    // Protection icons join the row of the name and the reaction icon. The row is ICON_SIZE high,
    // so they don't make it taller.
    bar.debuffIconsParent = heading.GetObject();

    bar.healthBarImage = kit::ProgressBar(column, theme::Green, 18);
    const auto protections = kit::Row(column, 4).Height(8).Even();
    bar.shieldBarUI = AddProtectionFill(protections, "Shield", theme::Cyan);
    bar.armorBarUI = AddProtectionFill(protections, "Armor", theme::Amber);
}

void AddProtectionStates(HealthBarUI& bar) {
    // A fill that is removed drains before it goes.
    constexpr float DRAIN_SECONDS = 0.65f;
    Animator& animator = *bar.GetObject().Add<Animator>();
    // Adding a protection to a bar without the other hides the other's fill; the two "with" states
    // keep both in view.
    animator.AddState("addShield", {}).Show(bar.shieldBarUI).Hide(bar.armorBarUI);
    animator.AddState("addArmor", {}).Show(bar.armorBarUI).Hide(bar.shieldBarUI);
    animator.AddState("withArmorAddShield", {}).Show(bar.shieldBarUI).Show(bar.armorBarUI);
    animator.AddState("withShieldAddArmor", {}).Show(bar.shieldBarUI).Show(bar.armorBarUI);
    // 0.65 seconds covers the tween in ShieldBarUI, a delay of 0.15 and a run of 0.5. A shorter
    // time would hide the fill before it is empty.
    animator.AddState("removeShield", {.seconds = DRAIN_SECONDS}).Hide(bar.shieldBarUI, DRAIN_SECONDS);
    animator.AddState("removeArmor", {.seconds = DRAIN_SECONDS}).Hide(bar.armorBarUI, DRAIN_SECONDS);
}

void AddTarget(HealthBarUI& bar, const ui::Node<ui::Shape>& panel) {
    constexpr float REACH = 64;
    // The negative inset stretches the area 64 beyond the bar's right edge. The disc, 56 wide,
    // stands at that end and so leaves 8 between itself and the bar. Pointer events over the bar
    // itself count as well.
    const auto area = ui::Add<ui::PointerArea>(bar, "Target").Fill({0, 0, -REACH, 0});
    const auto target = area.With<SelectedAsTarget>();
    const auto disc =
        kit::Surface(area, theme::Round(theme::Glass.color, theme::Glass.border)).Size(56).At(ui::Anchor::Right);
    target->imageSelection = {kit::Icon(disc, "crosshairs-gps", 40)};
    target->healthBarBG = panel;
    target->inactiveColor = theme::Muted;
    target->activeColor = theme::Pink;
    target->backgroundActiveColor = theme::Deep(theme::Pink);

    area->Clicked.Subscribe(target, [target](const ui::PointerEvent&) { target->OnButtonPressed(); });
    area->Entered.Subscribe(target, [target](const ui::PointerEvent&) { target->HoverEnter(); });
    area->Exited.Subscribe(target, [target](const ui::PointerEvent&) { target->HoverExit(); });
    bar.selectedAsTarget = target;
}

}  // namespace

Ref<HealthBarDebuffIcon> AddDebuffIconTo(Object& row) {
    const auto picture = kit::Picture(row).Size(ICON_SIZE).Named("Protection").Hidden();
    const auto icon = picture.With<HealthBarDebuffIcon>();
    icon->iconImage = picture;
    return icon;
}

void BuildLayout(HealthBarUI& bar, bool isLocalPlayer) {
    const Color accent = isLocalPlayer ? theme::Cyan : theme::Pink;
    const auto root = ui::Edit(bar).Size(540, theme::TouchSize).At(ui::Anchor::TopLeft);
    const auto panel = kit::Surface(root, theme::Glass).AsRow(14).Pad({16, 0, 20, 0}).AlignItems(ui::Align::Center);
    if (isLocalPlayer) panel->border.color = accent;

    bar.positionText = kit::Text(panel, theme::Heading.Centered()).Width(32).Named("Place");
    AddMask(bar, panel, accent);
    AddNameAndFills(bar, panel);
    bar.healthValueText = kit::Text(panel, theme::Heading.Sized(34).Right()).Width(70).Named("Health");
    // The same green as the fill is built with, so a recovered bar returns to its first colour.
    bar.healthyColor = theme::Green;
    bar.lowHealthColor = theme::Red;

    AddProtectionStates(bar);
    AddTarget(bar, panel);

    bar.animatorController = root.With<HealthBarAnimationController>();
    bar.animatorController->healthBarBG = panel;
    bar.animatorController->layoutElement = ui::placing::StackOf(panel.GetBox());
    bar.animatorController->hitHealthBarBGColor = theme::Deep(theme::Red);
    bar.animatorController->hitHealthBarBorderColor = theme::Red;
    bar.animatorController->hitLayoutElementSeparation = 18;
}

}  // namespace tandor
