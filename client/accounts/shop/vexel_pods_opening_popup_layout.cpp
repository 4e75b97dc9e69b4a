/*
 * Builds the pod opening popup and the animator states that play on it. BuildLayout creates the
 * widgets and collects the animated ones in a Stage, which BuildIcon completes with the pod and
 * AddIconClips then uses for the opening clips. Two animators work side by side: the icon's own
 * picks the picture and badge from parameters, and the popup's runs the entrance, the hiding of
 * texts and buttons, and the opening itself. The ends of the last two are reported to the
 * animation handler.
 */
#include "client/accounts/shop/vexel_pods_opening_popup.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

constexpr float ENTERING_SECONDS = 0.5f;
constexpr float HIDE_SECONDS = 0.4f;
constexpr float OPEN_SECONDS = 1.4f;
constexpr float PLUS_OPEN_SECONDS = 1.8f;
// BuildIcon adds its pictures in this order and later finds them by the enum's numeric value, so
// the position of each rarity here must equal that value.
constexpr std::array<VexelPodRarity, 4> RARITIES = {VexelPodRarity::Common, VexelPodRarity::Rare,
                                                    VexelPodRarity::Legendary, VexelPodRarity::Epic};

// The parts that the clips fade or tint. They must be filled in before AddIconClips runs, because
// it passes them straight to the animator.
struct Stage {
    Ref<ui::Group> assets;
    Ref<ui::Group> pod;
    Ref<ui::Shape> glow;
    Ref<ui::Group> glowGroup;
    Ref<ui::Group> flash;
};

/// The pod shows the picture of the rarity that its animator's parameter names, with a badge for a plus pod.
Ref<Animator> BuildIcon(ui::Parent parent, Stage& stage) {
    const auto icon = ui::AddBox(parent, "Icon").Size(420);
    stage.pod = icon.With<ui::Group>();
    const auto animator = icon.With<Animator>();
    std::vector<Ref<ui::Image>> pictures;
    for (const VexelPodRarity rarity : RARITIES) {
        pictures.push_back(kit::Picture(icon, VexelPodDatabaseSettings::GetBigPodIconByRarity(rarity))
                               .Fill()
                               .Named(std::string(EnumName(rarity))));
    }
    for (const VexelPodRarity rarity : RARITIES) {
        // One state for each rarity, entered when the parameter equals its numeric value. Common
        // is the initial state, so a picture is defined before the parameter is first set.
        Clip& clip = animator->AddState(
            "Show" + std::string(EnumName(rarity)),
            {.seconds = 0.01f,
             .initial = rarity == VexelPodRarity::Common,
             .when = animator->Is(VexelPodsOpeningPopup::RARITY_PARAMETER, static_cast<float>(rarity))});
        // Each state sets every picture, not just its own, so the one shown before is hidden
        // whichever state the animator comes from.
        for (const VexelPodRarity other : RARITIES) {
            const Ref<ui::Image>& picture = pictures[static_cast<int>(other)];
            if (other == rarity) {
                clip.Show(picture);
            } else {
                clip.Hide(picture);
            }
        }
    }
    const auto plus = kit::Badge(icon, "PLUS", theme::Amber, 56).At(TopRight, {-12, -12});
    // The badge has a layer of its own, so it changes independently of the rarity states and needs
    // no state for each pairing of the two.
    animator
        ->AddState("Plus",
                   {.seconds = 0.01f, .when = animator->Is(VexelPodsOpeningPopup::IS_PLUS_PARAMETER, 1), .layer = 1})
        .Show(plus);
    animator
        ->AddState("NotPlus", {.seconds = 0.01f,
                               .initial = true,
                               .when = animator->Is(VexelPodsOpeningPopup::IS_PLUS_PARAMETER, 0),
                               .layer = 1})
        .Hide(plus);
    return animator;
}

// Adds one opening clip for each rarity and plus variant, named by the handler's IconClipOf so
// that the handler and the animator agree on the names. Each one ends in OnAnimateIconFinished.
void AddIconClips(Animator& animator, OpeningPopUpAnimationHandler& handler, const Stage& stage) {
    for (const VexelPodRarity rarity : RARITIES) {
        for (const bool plus : {false, true}) {
            const std::string clip = OpeningPopUpAnimationHandler::IconClipOf(rarity, plus);
            // There is no plus clip for a common pod, which leaves seven clips: four plain and
            // three plus.
            if (plus && rarity == VexelPodRarity::Common) continue;
            const float seconds = plus ? PLUS_OPEN_SECONDS : OPEN_SECONDS;
            const Color color = plus ? theme::Amber : VexelPodDatabaseSettings::GetColorByRarity(rarity);
            // Key times are shares of the clip's length, so both lengths keep the same rhythm. In
            // a plain clip of 1.4 seconds the glow is fully visible at 0.7 and fully coloured at
            // 0.84, the pod fades from 0.98 to 1.19, and the flash rises from 1.05 to its peak at
            // 1.19, just as the pod is gone.
            animator.AddState(clip, {.seconds = seconds, .blend = 0})
                .Tint(stage.glow, {{0, color.WithAlpha(0)}, {seconds * 0.6f, color}, {seconds, color.WithAlpha(0.4f)}})
                .Fade(stage.glowGroup, {{0, 0}, {seconds * 0.5f, 1}, {seconds, 1}})
                .Fade(stage.pod, {{0, 1}, {seconds * 0.7f, 1}, {seconds * 0.85f, 0}, {seconds, 0}})
                .Fade(stage.flash, {{0, 0}, {seconds * 0.75f, 0}, {seconds * 0.85f, 1}, {seconds, 0}})
                .OnEnd({handler, &OpeningPopUpAnimationHandler::OnAnimateIconFinished});
        }
    }
}

}  // namespace

void BuildLayout(VexelPodsOpeningPopup& popup) {
    kit::Backdrop(popup, kit::Scenery::City);
    const auto body = kit::Column(popup, theme::LargeGap).Fill().CenterItems().Named("Opening");
    const auto bodyGroup = body.With<ui::Group>();
    Stage stage;

    const auto assets = kit::Column(body, theme::SmallGap).AlignItems(ui::Align::Center);
    stage.assets = assets.With<ui::Group>();
    kit::Text(assets, "A POD IS READY", theme::Title.Centered());
    popup.subTitle = kit::Text(assets, "- VEXEL POD", theme::Heading.In(theme::Pink).Centered()).Named("Subtitle");

    const auto stageBox = ui::AddBox(body, "Stage").Size(620);
    const auto glow = kit::Surface(stageBox, theme::Round(WHITE)).Fill({40});
    stage.glow = glow;
    // The glow has both a shape, which the clips tint, and a group, which they fade, so colour and
    // visibility can follow different keys.
    stage.glowGroup = glow.With<ui::Group>();
    stage.glowGroup->alpha = 0;
    popup.iconAnimator = BuildIcon(stageBox, stage);
    const auto flash = kit::Surface(stageBox, theme::Round(WHITE)).Fill();
    stage.flash = flash.With<ui::Group>();
    stage.flash->alpha = 0;

    const auto buttons = kit::Row(body, theme::Gap).CenterItems();
    const auto buttonsGroup = buttons.With<ui::Group>();
    popup.backButton = kit::SecondaryButton<BasicButton>(buttons, "LATER");
    popup.openNowButton = kit::Button<BasicButton>(buttons, theme::Reward, "OPEN NOW");

    const auto handler = popup.GetObject().Add<OpeningPopUpAnimationHandler>();
    popup.animationHandler = handler;
    const auto animator = popup.GetObject().Add<Animator>();
    handler->animatorController = animator;
    // The entrance also resets what an earlier opening left behind: HIDE_ASSETS ends with the
    // texts and buttons invisible, and an opening clip with the pod gone and the glow lit.
    animator->AddState(OpeningPopUpAnimationHandler::ENTERING, {.seconds = ENTERING_SECONDS, .blend = 0})
        .Fade(bodyGroup, {{0, 0}, {ENTERING_SECONDS, 1}})
        .Fade(stage.assets, {{0, 1}})
        .Fade(buttonsGroup, {{0, 1}})
        .Fade(stage.pod, {{0, 1}})
        .Fade(stage.glowGroup, {{0, 0}});
    animator->AddState(OpeningPopUpAnimationHandler::HIDE_ASSETS, {.seconds = HIDE_SECONDS, .blend = 0})
        .Fade(stage.assets, {{0, 1}, {HIDE_SECONDS, 0}})
        .Fade(buttonsGroup, {{0, 1}, {HIDE_SECONDS, 0}})
        .OnEnd({*handler, &OpeningPopUpAnimationHandler::OnAnimateHideAssetsFinished});
    AddIconClips(*animator, *handler, stage);
}

}  // namespace tandor
