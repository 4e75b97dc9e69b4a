/*
 * Builds the looks of lasting effects, such as speed, stuns, shields, slow motion and beams.
 * States and Fitted pair ids with functions that fill a root with models, emitters and the
 * component that runs the effect. Curves given as functions are used in loops without a period,
 * while curves given as keys that repeat need a period that matches their last key. ShieldVFX,
 * ShaderVFX and SlowMotionFrameVFX later write material properties by name, so the materials used
 * here have to know those names.
 */
#include "client/kit/theme.h"
#include "client/race_view/effects/debuf_shield_vfx_controller.h"
#include "client/race_view/effects/looks/effect_looks.h"
#include "client/race_view/effects/road_bend.h"
#include "client/race_view/effects/shader_vfx.h"
#include "client/race_view/effects/shield_vfx.h"
#include "client/race_view/effects/slow_motion_vfx.h"
#include "client/race_view/effects/speed_vfx.h"
#include "client/race_view/racers/bot_view.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "platform/engine/render/mesh/mesh_builder.h"

namespace tandor {

namespace effect_looks {
namespace {

using namespace theme;

constexpr Color FROST = Color::Hex(0xBFE0FF);

// The angle comes straight from the time and is not summed frame by frame: 300 degrees a second
// gives 150 after half a second.
Curve<Vec3> Spin(float degreesASecond) {
    return [degreesASecond](float seconds) { return UP * degreesASecond * seconds; };
}

Curve<float> Flicker(float depth, float periodSeconds) {
    return [=](float seconds) { return 1 + depth * Wave(seconds, periodSeconds); };
}

/// Grows out of nothing, and stays.
Curve<float> Unfold() {
    return {{0, 0.1f}, {0.3f, 1, Ease::OutBack}};
}

/// The look is told whether it is on the local player's racer, whose view it must not block.
template <class Kind>
VFXItem Conditional(std::string id, void (*look)(Object& root, bool isOwn)) {
    return {std::move(id), [look](Object& root) {
                Kind& effect = Begin<Kind>(root);
                effect.mainCharacterVfx = root.AddChild("Own")->Add<PlayerSpeedVFX>();
                effect.otherCharacterVfx = root.AddChild("Other")->Add<VFX>();
                // Both variants are built in full and left switched off; VFXConditional::Activate
                // later activates the chosen one.
                for (const Ref<VFX>& variant : {effect.mainCharacterVfx, effect.otherCharacterVfx}) {
                    look(variant->GetObject(), variant == effect.mainCharacterVfx);
                    variant->SetActive(false);
                }
            }};
}

void Streaks(Object& root, Color color) {
    // Streaks start 14 units ahead and fly back 18 to 24 units (60 to 80 a second for 0.3 s), so
    // they pass the racer. Being clear at both ends of their life keeps them from popping in and
    // out.
    Emit(root, BODY + FORWARD * 14.0f,
         {.rate = 60,
          .lifetime = 0.3f,
          .area = {9, 6, 4},
          .direction = -FORWARD,
          .cone = 0,
          .speed = {60, 80},
          .size = {0.15f, 0.3f},
          .streak = 0.06f,
          .color = color,
          .colorOverLife = {{0, CLEAR}, {0.4f, WHITE}, {1, CLEAR}}});
}

void Flames(Object& root, Vec3 position, Vec3 area, Vec3 direction, Spread speed) {
    Emit(root, position,
         {.rate = 70,
          .lifetime = {0.25f, 0.45f},
          .area = area,
          .direction = direction,
          .cone = 12,
          .speed = speed,
          .size = {1.5f, 2.7f},
          .color = Amber,
          .otherColor = Color::Hex(0xFF3A1A),
          .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.3f}}});
}

void SpeedLines(Object& root, bool isOwn) {
    LoopModel(root, "speed-lines").Stretch("Jets", [isOwn](float seconds) {
        return Vec3{1, 1, (isOwn ? 1 : 2) + 0.15f * Wave(seconds, 0.09f)};
    });
    if (isOwn) Streaks(root, WHITE);
}

void SpeedTrail(Object& root, bool isOwn) {
    // With lives of 0.25 to 0.45 s, the local racer's flames reach about 3.5 to 9.9 units back,
    // and those of others 7 to 18.
    Flames(root, {0, 1.4f, -1}, {1.6f, 0.4f, 0}, -FORWARD, isOwn ? Spread{14, 22} : Spread{28, 40});
    Streaks(root, Amber);
}

void Warp(Object& root, bool isOwn) {
    // The last key has to match the loop's period: the tunnel slides 8 units back in 0.18 s and
    // then starts from the front again.
    LoopModel(root, "warp", 0.18f).Move("Tunnel", {{0, FORWARD * 4.0f}, {0.18f, FORWARD * -4.0f, Ease::Linear}});
    if (isOwn) Streaks(root, Violet);
}

void Wings(Object& root) {
    Clip& beat = LoopModel(root, "wings");
    for (const auto& [wing, side] : {std::pair{"WingR", 1.f}, std::pair{"WingL", -1.f}}) {
        // Multiplying by side turns the left wing the opposite way, so one curve beats both in
        // mirror image.
        beat.Scale(wing, Unfold()).Turn(wing, [side](float seconds) {
            return Vec3{0, 15, 16 * Wave(seconds, 0.7f)} * side;
        });
    }
}

void Blink(Object& root) {
    ShaderVFX& effect = Begin<ShaderVFX>(root);
    effect.variableKey = "_Ghost";
    effect.fadeEffectSpeed = 12;
}

void Stun(Object& root) {
    // The arcs hold still and then jump by 137 degrees, 14 times a second: at 0.1 s floor(1.4)
    // gives 137, at 0.2 s floor(2.8) gives 274.
    LoopModel(root, "stun").Turn("Spinner", Spin(300)).Turn("Arcs", [](float seconds) {
        return UP * 137.0f * std::floor(seconds * 14);
    });
}

void Burn(Object& root) {
    Flames(root, BODY - FORWARD, {3.6f, 3, 1}, {0, 1, -0.3f}, {6, 12});
    Flames(root, BODY + FORWARD, {3.6f, 3, 1}, UP, {6, 12});
}

void Glitch(Object& root) {
    for (const Color color : {Green, Pink}) {
        Emit(root, BODY,
             {.rate = 60,
              .lifetime = {0.08f, 0.22f},
              .area = {4.4f, 5.4f, 3.4f},
              .shape = ParticleShape::Square,
              .size = {0.3f, 0.9f},
              .color = color,
              .otherColor = Cyan,
              .colorOverLife = WHITE});
    }
}

template <class Kind>
void Shell(Object& root, Color color, float radius, int sides) {
    gfx::MeshBuilder shape;
    shape.Sphere(radius, sides);
    Object& shell = *root.AddChild("Shell");
    shell.transform.localPosition = BODY;
    shell.Add<Animator>()
        ->AddState("Rise", {.loop = true, .initial = true})
        .Scale(shell, Unfold())
        .Turn(shell, Spin(30));
    // The behaviour goes on the root and the mesh on a child, so the shell's growth and spin leave
    // the root's own transform alone.
    Begin<Kind>(root).meshRenderer =
        shell.Add<gfx::MeshRenderer>(shape.Build(), gfx::Material(gfx::shadings::Bubble(), {{"_Color", color}}));
}

void BurnBlock(Object& root) {
    Shell<BurnBlockVFX>(root, FROST, 3.3f, 8);
    // Shell has already made the root an effect, so this only adds flakes. At radius 3.3 the shell
    // fits inside that of the shield, which has 3.7.
    Emit(root, BODY,
         {.rate = 16,
          .lifetime = 0.7f,
          .area = {5, 5, 5},
          .gravity = {0, -3, -6},
          .shape = ParticleShape::Square,
          .size = {0.15f, 0.3f},
          .spin = {-200, 200},
          .color = FROST});
}

/// Light that is as strong as "_Shield" says.
const gfx::Shading& Ward() {
    // Static, because callers are given a reference. The default of 1 leaves the alpha as it is
    // until a shield writes its own strength.
    static const gfx::Shading SHADING{
        .properties = {{"_Shield", 1.f}}, .vertex = "color.a *= _Shield;", .blend = gfx::Blend::Additive};
    return SHADING;
}

Ref<gfx::MeshRenderer> AddHexagons(Object& root) {
    LoopModel(root, "hexagons").Turn("Spinner", Spin(110)).Scale("Spinner", Unfold());
    // One renderer is fetched from below the root, so the root should hold no other mesh when this
    // is called.
    const auto plates = root.GetInChildren<gfx::MeshRenderer>();
    plates->SetMaterial(gfx::Material(Ward()));
    return plates;
}

VFXItem FadingDebuffShield(std::string id) {
    return {std::move(id), [](Object& root) { Begin<DebufShieldVFX>(root).meshRenderer = AddHexagons(root); }};
}

/// Bursts each time that a stack is used, which tells the player that the shield has worked.
VFXItem StackedDebuffShield(std::string id) {
    return {std::move(id), [](Object& root) {
                const auto shield = root.AddChild("Hexagons")->Add<DebufShieldVFXComponent>();
                shield->ShieldId = "debuff-shield";
                AddHexagons(shield->GetObject());
                shield->SetActive(false);
                shield->shieldReactionVFX = root.AddChild("Reaction");
                Sparks(*shield->shieldReactionVFX, 26, 22, Violet);
                shield->shieldReactionVFX->SetActive(false);
                Begin<DebufShieldVFXController>(root).debufShieldVFXComponents = {shield};
            }};
}

Ref<SlowMotionFrameVFX> AddAfterImage(Object& root, const std::string& avatarId) {
    const auto frame = root.AddChild("AfterImage")->Add<SlowMotionFrameVFX>();
    Object& model = *frame->GetObject().AddChild("Model");
    BuildAvatarModel(model, avatarId);
    // The avatar's model needs nodes with these names and a "Body", which alone is drawn, in a
    // single additive colour.
    for (const char* piece : {"Eyes", "Halo"}) model.Find(piece)->SetActive(false);
    frame->meshRenderer = model.Find("Body")->Get<gfx::MeshRenderer>();
    frame->meshRenderer->SetMaterial(
        gfx::Material(gfx::shadings::Additive(), {{"_Color", Color::Hex(0x4486FF, 0.55f)}}));
    frame->trailSpeed = 22;
    return frame;
}

VFXItem SlowMotion(std::string id, const std::string& avatarId) {
    return {std::move(id), [avatarId](Object& root) {
                SlowMotionVFX& effect = Begin<SlowMotionVFX>(root);
                effect.timeBetweenFrames = 0.3f;
                // Every slot has to be filled, since SlowMotionVFX goes through them in turn
                // without a check.
                for (auto& frame : effect.slowMotionFrames) frame = AddAfterImage(root, avatarId);
            }};
}

void ContactAura(Object& root) {
    LoopModel(root, "ram").Scale("Ram", Flicker(0.06f, 0.12f));
    Emit(root, {0, 2.6f, 5},
         {.rate = 60,
          .lifetime = 0.2f,
          .area = {6, 1, 3},
          .speed = {6, 14},
          .size = 0.4f,
          .streak = 0.06f,
          .color = Amber});
}

void Ray(Object& root) {
    LoopModel(root, "ray").Stretch("Ray", [](float seconds) {
        // The length starts at 0.05, grows by 8 a second and is full after about 0.12 s ((1 -
        // 0.05) / 8), where Clamp01 holds it. RoadBend reads this z scale to place the pieces.
        return Vec3{1 + 0.2f * Wave(seconds, 0.08f), 1, Clamp01(0.05f + seconds * 8)};
    });
    // Has to follow LoopModel, which adds the nodes. Pieces are numbered from 1 without a gap, as
    // the search ends at the first number that is not found.
    BendAlongTheRoad(root, "Ray", "Beam");
}

void Cone(Object& root) {
    // Halfway, at 0.225 s, the scale is 0.55, so RoadBend puts a piece that was built 20 units
    // ahead at 11.
    LoopModel(root, "wave", 0.45f).Scale("Wave", {{0, 0.1f}, {0.45f, 1, Ease::Linear}});
    BendAlongTheRoad(root, "Wave", "Front");
}

}  // namespace

std::vector<VFXItem> States() {
    // Entries without Plain call Begin themselves, with a component of their own; wrapping them in
    // Plain would give the root a second effect component.
    return {Conditional<SpeedLinesVFX>("speed-lines", SpeedLines),
            Conditional<VFXConditional>("speed-trail", SpeedTrail),
            Conditional<SpeedEffectWithoutSpeedLines>("warp", Warp),
            Plain("wings", Wings),
            {"blink", Blink, gfx::Material(RacerShading(), {{"_Ghost", 1.f}, {"_Accent", Violet}})},
            Plain("state-stun", Stun),
            Plain("state-burn", Burn),
            Plain("state-glitch", Glitch),
            {"shield", [](Object& root) { Shell<ShieldVFX>(root, Cyan, 3.7f, 32); }},
            {"burn-block", BurnBlock},
            Plain("contact-aura", ContactAura),
            Plain("ray", Ray),
            Plain("cone", Cone),
            Plain("reaction-armed",
                  [](Object& root) { LoopModel(root, "armed").Turn("Spinner", Spin(80)).Scale("Spinner", Unfold()); })};
}

std::vector<VFXItem> Fitted(const std::string& avatarId, const std::string& suffix) {
    const auto debuffShield = avatarId == BotView::AVATAR_PIM ? StackedDebuffShield : FadingDebuffShield;
    // With the suffix "-pim" the ids become "state-slow-pim" and "debuff-shield-pim".
    return {SlowMotion("state-slow" + suffix, avatarId), debuffShield("debuff-shield" + suffix)};
}

}  // namespace effect_looks

}  // namespace tandor
