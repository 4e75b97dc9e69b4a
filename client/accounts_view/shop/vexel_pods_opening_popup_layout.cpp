/*
 * Builds the opening popup's widgets and the animator states that move them. BuildLayout and its
 * helpers gather references in one Stage, and the clips are added from it, so a widget must exist
 * before a clip that uses it. Two animators share the work: the icon's own picks the picture and
 * badge from parameters, while the popup's plays the entrance, the hover, the fading of texts and
 * buttons, and the opening itself. The fading clip and the opening clips report their ends to the
 * animation handler.
 */
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/kit/kit.h"
#include "platform/engine/animation/particles/particles.h"

namespace tandor {
namespace {

using namespace ui::Anchor;

constexpr float ENTERING_SECONDS = 0.5f;
constexpr float HIDE_SECONDS = 0.4f;
// Both lengths must outlast the landing at 1.7 s. An ordinary card then rests for 0.7 s; a plus
// card has 1.2 s, which leaves room for its second burst and its badge.
constexpr float OPEN_SECONDS = 2.4f;
constexpr float PLUS_OPEN_SECONDS = 2.9f;
// The moments of an opening: the pod shakes harder and harder, bursts, and a card of its rarity flies out of it.
constexpr float BURST_AT = 1.0f;
// The flash peaks at 1.08 s, so the card starts under its light, just before the pod has faded out
// at 1.15 s.
constexpr float CARD_AT = 1.1f;
constexpr float CARD_LANDS_AT = 1.7f;
constexpr int RAYS = 6;
// BuildIcon fills its pictures in this order but reads them by the enumeration's value, so the
// values must run from 0 to 3 in the same order.
constexpr std::array<VexelPodRarity, 4> RARITIES = {VexelPodRarity::Common, VexelPodRarity::Rare,
                                                    VexelPodRarity::Legendary, VexelPodRarity::Epic};
// Indexed by the rarity's value. A new rarity needs a word here, an entry in RARITIES and a place
// in Stage::cards.
constexpr std::array<const char*, 4> RARITY_WORDS = {"COMMON", "RARE", "LEGENDARY", "EPIC"};

// The group is what the clips fade, move, show and hide. The badge belongs to the card but is
// switched on its own, since the same card serves plus and ordinary pods.
struct Card {
    Ref<ui::Group> group;
    Ref<ui::Label> plus;
};

// Lets the clips reach widgets that different helpers made. It is a local of BuildLayout, so a
// callback that runs later must hold its own copy of a reference, not a reference to the Stage.
struct Stage {
    Ref<ui::Group> assets;
    Ref<ui::Group> pod;
    Ref<ui::Shape> glow;
    Ref<ui::Group> glowGroup;
    Ref<ui::Group> rays;
    std::vector<Ref<ui::Shape>> beams;
    Ref<ui::Group> flash;
    Ref<ParticleSystem> sparks;
    std::array<Card, 4> cards;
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
    // Each state shows its own picture and hides the other three, because the state before it left
    // a different one visible. With a length of 0.01 s the change looks immediate.
    for (const VexelPodRarity rarity : RARITIES) {
        Clip& clip = animator->AddState(
            "Show" + std::string(EnumName(rarity)),
            {.seconds = 0.01f,
             .initial = rarity == VexelPodRarity::Common,
             .when = animator->Is(VexelPodsOpeningPopup::RARITY_PARAMETER, static_cast<float>(rarity))});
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
    // The badge has its own layer, so it switches independently of the picture: four states and
    // two states cover all eight combinations.
    animator
        ->AddState("Plus",
                   {.seconds = 0.01f, .when = animator->Is(VexelPodsOpeningPopup::IS_PLUS_PARAMETER, 1), .layer = 1})
        .Show(plus);
    // Initial, like the Common picture, which matches the defaults of the popup's context until
    // Configure sets the parameters.
    animator
        ->AddState("NotPlus", {.seconds = 0.01f,
                               .initial = true,
                               .when = animator->Is(VexelPodsOpeningPopup::IS_PLUS_PARAMETER, 0),
                               .layer = 1})
        .Hide(plus);
    return animator;
}

/// Beams of light that turn behind the card once the pod has burst.
void BuildRays(ui::Parent parent, Stage& stage) {
    const auto rays = ui::AddBox(parent, "Rays").Size(900);
    stage.rays = rays.With<ui::Group>();
    stage.rays->alpha = 0;
    for (int beam = 0; beam < RAYS; ++beam) {
        const auto shape = kit::Surface(rays, {.color = WHITE, .radius = ui::ROUND, .glow = {WHITE, 24}}).Size(40, 900);
        // A bar turned by half a circle looks the same, so the angles span 180 degrees, not 360:
        // six beams stand 30 degrees apart, from 0 to 150.
        shape->GetObject().transform.localRotation = Euler({0, 0, beam * 180.0f / RAYS});
        stage.beams.push_back(shape);
    }
}

/// The card that a pod of each rarity gives out, face down: what is on it shows once it is claimed.
void BuildCards(ui::Parent parent, Stage& stage) {
    for (const VexelPodRarity rarity : RARITIES) {
        const Color color = VexelPodDatabaseSettings::GetColorByRarity(rarity);
        const auto card = ui::AddBox(parent, "Card" + std::string(EnumName(rarity))).Size(280, 380);
        kit::Surface(card, theme::Glowing(color)).Fill();
        const auto face = kit::Column(card, theme::Gap).Fill({24}).CenterItems();
        kit::Icon(face, "sticker", 150, color);
        kit::Text(face, RARITY_WORDS[static_cast<int>(rarity)], theme::Subheading.In(color).Centered());
        // Stored by the rarity's value, which is how AddIconClips finds the card again.
        Card& built = stage.cards[static_cast<int>(rarity)];
        built.plus = kit::Badge(card, "PLUS", theme::Amber, 48).At(TopRight, {-12, -12});
        built.group = card.With<ui::Group>();
        // The card starts both transparent and inactive. An opening clip has to activate it as
        // well as fade it in.
        built.group->alpha = 0;
        card->GetObject().SetActive(false);
    }
}

/// The shake grows until the pod bursts.
Curve<Vec3> Shake() {
    return Curve<Vec3>([](float seconds) {
        // Squaring the strength keeps the start gentle: at 0.5 s the swing reaches 14 * 0.25 =
        // 3.5, at 1 s the full 14. The clamp holds it there afterwards, while the pod fades.
        const float strength = std::clamp(seconds / BURST_AT, 0.0f, 1.0f);
        return Vec3{0, 0, 14 * strength * strength * std::sin(seconds * 2 * PI * 9)};
    });
}

// Adds an opening clip for each rarity and look. The names come from the handler's IconClipOf, so
// they must not be spelled out here. All the clips animate the same stage, so each one sets the
// colours, cards and badge it depends on instead of trusting what another clip left behind.
void AddIconClips(Animator& animator, OpeningPopUpAnimationHandler& handler, const Stage& stage) {
    for (const VexelPodRarity rarity : RARITIES) {
        for (const bool plus : {false, true}) {
            const std::string clip = OpeningPopUpAnimationHandler::IconClipOf(rarity, plus);
            // Common pods have no plus clip, so four rarities and two looks give seven clips.
            if (plus && rarity == VexelPodRarity::Common) continue;
            const float seconds = plus ? PLUS_OPEN_SECONDS : OPEN_SECONDS;
            const Color color = VexelPodDatabaseSettings::GetColorByRarity(rarity);
            // A plus pod glows amber whatever its rarity; the rarity's own colour still marks the
            // card and the start of the glow.
            const Color glowColor = plus ? theme::Amber : color;
            const Card& card = stage.cards[static_cast<int>(rarity)];
            const Ref<ParticleSystem> sparks = stage.sparks;
            // One particle system serves all the clips, and both bursts of a plus clip, so the
            // style is set right before each Play. The inner callback copies what it needs, since
            // it runs after this function has returned.
            const auto burst = [sparks](Color from, Color to, int count) {
                return [sparks, from, to, count] {
                    sparks->style.color = from;
                    sparks->style.otherColor = to;
                    sparks->style.burst = count;
                    sparks->Play();
                };
            };

            Clip& opening = animator.AddState(clip, {.seconds = seconds, .blend = 0});
            // Several tracks repeat their first value at BURST_AT. Without that second key the
            // flash, for one, would brighten slowly from 0 instead of staying dark until the
            // burst.
            opening.Turn(stage.pod, Shake())
                .Scale(stage.pod, {{0, 1}, {BURST_AT, 1.15f, Ease::InQuad}, {BURST_AT + 0.2f, 1.8f, Ease::OutCubic}})
                .Fade(stage.pod, {{0, 1}, {BURST_AT, 1}, {BURST_AT + 0.15f, 0}})
                .Tint(stage.glow, {{0, color.WithAlpha(0)},
                                   {BURST_AT, glowColor.WithAlpha(0.5f)},
                                   {seconds, glowColor.WithAlpha(0.3f)}})
                .Set(PropertyOf(stage.glow, stage.glow->glow.color),
                     {{0, color.WithAlpha(0)}, {BURST_AT, glowColor}, {seconds, glowColor.WithAlpha(0.7f)}})
                .Fade(stage.glowGroup, {{0, 0}, {BURST_AT, 1}, {seconds, 1}})
                .Scale(stage.glow, Curve<float>([](float time) {
                           // The light grows from 0.7 to 1 up to the burst, then pulses by 5
                           // percent. The sine starts at zero there, so the two halves meet at 1
                           // without a jump.
                           return time < BURST_AT ? 0.7f + 0.3f * time / BURST_AT
                                                  : 1 + 0.05f * std::sin((time - BURST_AT) * 6);
                       }))
                .Fade(stage.flash, {{0, 0}, {BURST_AT, 0}, {BURST_AT + 0.08f, 1}, {BURST_AT + 0.45f, 0}})
                .Scale(stage.flash, {{0, 0.4f}, {BURST_AT, 0.4f}, {BURST_AT + 0.45f, 1.5f, Ease::OutCubic}})
                .Fade(stage.rays, {{0, 0}, {BURST_AT, 0}, {BURST_AT + 0.3f, 0.35f}, {seconds, 0.35f}})
                .Turn(stage.rays, Curve<Vec3>([](float time) { return Vec3{0, 0, -40 * time}; }))
                .Scale(stage.rays, {{0, 0.3f}, {BURST_AT, 0.3f}, {BURST_AT + 0.5f, 1, Ease::OutBack}})
                .At(BURST_AT, {handler, burst(glowColor, WHITE, 70)});
            // The beams are built white and shared, so each clip gives them its own colour.
            for (const Ref<ui::Shape>& beam : stage.beams) {
                opening.Tint(beam, glowColor.WithAlpha(0.8f)).Set(PropertyOf(beam, beam->glow.color), glowColor);
            }

            for (const Card& other : stage.cards) {
                // The cards share one place on the stage, so the other three must be out of the
                // way.
                if (other.group != card.group) opening.Hide(other.group);
            }
            // Until 1.1 s the card is held off centre, tilted and at a fifth of its size. Its
            // move, turn and scale then all end at 1.7 s, so that it lands in one motion.
            opening.Show(card.group, CARD_AT)
                .Fade(card.group, {{0, 0}, {CARD_AT, 0}, {CARD_AT + 0.15f, 1}})
                .Move(card.group,
                      {{0, {0, -420, 0}}, {CARD_AT, {0, -420, 0}}, {CARD_LANDS_AT, {0, 0, 0}, Ease::OutBack}})
                .Turn(card.group, {{0, {0, 0, 35}}, {CARD_AT, {0, 0, 35}}, {CARD_LANDS_AT, {0, 0, 0}, Ease::OutCubic}})
                .Scale(card.group, {{0, 0.2f}, {CARD_AT, 0.2f}, {CARD_LANDS_AT, 1, Ease::OutBack}});
            if (plus) {
                // A plus pod's card lands with a second burst, and shows what it is.
                opening.Show(card.plus).At(CARD_LANDS_AT, {handler, burst(theme::Amber, color, 40)});
                // The badge stays at scale 0 until the card has landed, then pops to full size at
                // 2.05 s, well inside the clip's 2.9 s.
                opening.Scale(card.plus, {{0, 0}, {CARD_LANDS_AT, 0}, {CARD_LANDS_AT + 0.35f, 1, Ease::OutBack}});
            } else {
                // The badge is built visible on its card, so an ordinary opening has to hide it.
                opening.Hide(card.plus);
            }
            opening.OnEnd({handler, &OpeningPopUpAnimationHandler::OnAnimateIconFinished});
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
    // The texts and the buttons have groups of their own, so they can fade out while the pod stays
    // in view.
    stage.assets = assets.With<ui::Group>();
    kit::Text(assets, "A POD IS READY", theme::Title.Centered());
    // This text remains when Configure finds no word for the rarity.
    popup.subTitle = kit::Text(assets, "- VEXEL POD", theme::Heading.In(theme::Pink).Centered()).Named("Subtitle");

    const auto stageBox = ui::AddBox(body, "Stage").Size(620);
    // The order of these calls is the order of drawing, from back to front: rays, glow, pod,
    // flash, sparks and cards.
    BuildRays(stageBox, stage);
    // A soft light: a faint disc whose glow fades far out.
    const auto glow = kit::Surface(stageBox, {.radius = ui::ROUND, .glow = {WHITE, 160}}).Fill({150});
    stage.glow = glow;
    stage.glowGroup = glow.With<ui::Group>();
    stage.glowGroup->alpha = 0;
    popup.iconAnimator = BuildIcon(stageBox, stage);
    const auto flash = kit::Surface(stageBox, {.color = WHITE, .radius = ui::ROUND, .glow = {WHITE, 120}}).Fill({120});
    stage.flash = flash.With<ui::Group>();
    stage.flash->alpha = 0;
    // The sparks must not play when the popup appears; the clips start them at the burst.
    stage.sparks = AddCanvasParticles(stageBox, {.playsOnEnable = false,
                                                 .lifetime = {0.6f, 1.2f},
                                                 .speed = {400, 1300},
                                                 .drag = 3,
                                                 .size = {10, 24},
                                                 .streak = 0.05f});
    BuildCards(stageBox, stage);

    const auto buttons = kit::Row(body, theme::Gap).CenterItems();
    const auto buttonsGroup = buttons.With<ui::Group>();
    popup.backButton = kit::SecondaryButton<BasicButton>(buttons, "LATER");
    popup.openNowButton = kit::Button<BasicButton>(buttons, theme::Reward, "OPEN NOW");

    const auto handler = popup.GetObject().Add<OpeningPopUpAnimationHandler>();
    popup.animationHandler = handler;
    const auto animator = popup.GetObject().Add<Animator>();
    handler->animatorController = animator;
    // A popup that is shown again starts afresh.
    Clip& entering =
        animator->AddState(OpeningPopUpAnimationHandler::ENTERING, {.seconds = ENTERING_SECONDS, .blend = 0});
    // Puts back what an opening changed. A burst pod is left transparent at 1.8 times its size,
    // with the glow and rays still lit, so a second showing would otherwise begin without a
    // visible pod.
    entering.Fade(bodyGroup, {{0, 0}, {ENTERING_SECONDS, 1}})
        .Fade(stage.assets, {{0, 1}})
        .Fade(buttonsGroup, {{0, 1}})
        .Fade(stage.pod, {{0, 1}})
        .Scale(stage.pod, {{0, 0.6f}, {ENTERING_SECONDS, 1, Ease::OutBack}})
        .Fade(stage.glowGroup, {{0, 0}})
        .Fade(stage.rays, {{0, 0}})
        .Fade(stage.flash, {{0, 0}});
    for (const Card& card : stage.cards) entering.Hide(card.group);
    // The pod hovers while it waits.
    animator->AddState("Hover", {.loop = true, .initial = true, .layer = 1})
        .Move(stage.pod, Curve<Vec3>([](float seconds) { return Vec3{0, 12 * std::sin(seconds * 2.4f), 0}; }));
    // Opened before its entrance is over, the popup comes in at once.
    animator->AddState(OpeningPopUpAnimationHandler::HIDE_ASSETS, {.seconds = HIDE_SECONDS, .blend = 0})
        .Fade(bodyGroup, {{0, 1}})
        .Fade(stage.assets, {{0, 1}, {HIDE_SECONDS, 0}})
        .Fade(buttonsGroup, {{0, 1}, {HIDE_SECONDS, 0}})
        .OnEnd({*handler, &OpeningPopUpAnimationHandler::OnAnimateHideAssetsFinished});
    AddIconClips(*animator, *handler, stage);
}

}  // namespace tandor
