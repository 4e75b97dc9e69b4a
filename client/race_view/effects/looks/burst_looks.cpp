/*
 * Builds the short, one-off looks of race effects, such as hits, wind-ups and shields, and lists
 * them by name in Bursts. Each look is a function that adds particles, and in some cases an
 * animated model, to the root it is given. Small helpers such as Ripple, Debris and Gather are
 * shared between looks, so a change to one of them shows in several effects. The emitters set up
 * here either fire a single burst or stop within a second.
 */
#include "client/kit/theme.h"
#include "client/race_view/effects/looks/effect_looks.h"

namespace tandor {

namespace effect_looks {
namespace {

using namespace theme;

constexpr Color ORANGE = Color::Hex(0xFF8A2A);
const Vec3 REST{0, 0, 0};

/// Swells, holds, and shrinks to nothing.
Curve<float> Pop(float seconds) {
    // Over 0.8 seconds it grows from 0.2 to full size by 0.2, holds until 0.56, and is down to
    // 0.01 at the end. OutBack overshoots full size a little before it settles.
    return {{0, 0.2f}, {seconds * 0.25f, 1, Ease::OutBack}, {seconds * 0.7f, 1}, {seconds, 0.01f, Ease::InCubic}};
}

// The size is the ring's final one. A ring of 22 starts at 2.2 and spreads fast at first, then
// slows.
void Ripple(Object& root, Vec3 position, float size, Color color, bool liesFlat) {
    Emit(root, position,
         {.burst = 1,
          .lifetime = 0.5f,
          .shape = ParticleShape::Ring,
          .size = size,
          .liesFlat = liesFlat,
          .color = color,
          .sizeOverLife = {{0, 0.1f}, {1, 1, Ease::OutCubic}}});
}

// The pieces are not additive, as additive drawing can only brighten what lies behind and would
// lose their own colour.
void Debris(Object& root, int count) {
    Emit(root, BODY,
         {.burst = count,
          .lifetime = {0.5f, 0.8f},
          .cone = 80,
          .speed = {8, 16},
          .gravity = {0, -35, -12},
          .shape = ParticleShape::Square,
          .size = {0.25f, 0.55f},
          .spin = {-600, 600},
          .additive = false,
          .color = Muted,
          .otherColor = Text});
}

// Shrinking rings at each hand look like energy being drawn in, while a glow swells in the middle.
// A rate of 9 for 0.35 seconds makes about three rings a hand. They fade in because they start at
// their largest.
void Gather(Object& root, Color color) {
    for (const float side : {-1.f, 1.f}) {
        const Vec3 hand{side * 2.1f, 4.4f, 1};
        Emit(root, hand,
             {.rate = 9,
              .seconds = 0.35f,
              .lifetime = 0.28f,
              .shape = ParticleShape::Ring,
              .size = 3.6f,
              .color = color,
              .sizeOverLife = {{0, 1}, {1, 0.1f}},
              .colorOverLife = {{0, CLEAR}, {0.5f, WHITE}}});
        Emit(root, hand,
             {.burst = 2, .lifetime = 0.55f, .size = 3.4f, .color = color, .sizeOverLife = {{0, 0.2f}, {0.7f, 1}}});
    }
}

void PhishingWindUp(Object& root) {
    Gather(root, Green);
    // The scale curve lasts as long as the model plays, so the hook is nearly gone when it ends.
    // Its rocking swings up to 25 degrees.
    PlayModel(root, "hook", 0.8f).Scale("Hook", Pop(0.8f)).Turn("Hook", [](float seconds) {
        return FORWARD * 25.0f * Wave(seconds, 0.6f);
    });
    Emit(root, {0, 6.5f, 0},
         {.rate = 50,
          .seconds = 0.5f,
          .lifetime = 0.45f,
          .area = {5, 1, 2},
          .direction = -UP,
          .cone = 0,
          .speed = {5, 10},
          .shape = ParticleShape::Square,
          .size = {0.15f, 0.3f},
          .color = Green});
}

void LightHit(Object& root) {
    Flash(root, 8, Red);
    Sparks(root, 22, 22, Amber);
}

void HeavyHit(Object& root) {
    Flash(root, 12, Red);
    Ripple(root, BODY, 11, ORANGE, false);
    Sparks(root, 36, 30, ORANGE);
    Debris(root, 10);
}

// Dark smoke, fire, a ring along the ground, sparks and debris start together. The smoke is not
// additive, or its dark colour would hardly show. It lives for 0.6 to 0.9 seconds against the
// fire's 0.35 to 0.6, and so lingers after the flames.
void Explosion(Object& root) {
    Emit(root, BODY,
         {.burst = 7,
          .lifetime = {0.6f, 0.9f},
          .speed = {4, 9},
          .gravity = {0, 8, -6},
          .drag = 3,
          .size = {4, 6},
          .additive = false,
          .color = Color::Hex(0x3A3352, 0.7f),
          .sizeOverLife = {{0, 0.4f}, {1, 1.3f}}});
    Emit(root, BODY,
         {.burst = 16,
          .lifetime = {0.35f, 0.6f},
          .speed = {6, 15},
          .drag = 4,
          .size = {3.5f, 6},
          .color = Amber,
          .otherColor = Color::Hex(0xFF3A1A),
          .sizeOverLife = {{0, 0.5f}, {0.4f, 1}}});
    Ripple(root, UP * 0.5f, 22, ORANGE, true);
    Sparks(root, 30, 38, Amber);
    Debris(root, 12);
}

void Collision(Object& root) {
    Flash(root, 5, WHITE);
    Sparks(root, 28, 20, Amber);
}

// The flat rings last equally long, so the larger one runs ahead of the smaller. Their slightly
// different heights keep them out of the same plane.
void Shockwave(Object& root) {
    Ripple(root, UP * 0.5f, 34, Cyan, true);
    Ripple(root, UP * 0.6f, 20, WHITE, true);
    Ripple(root, BODY, 13, Cyan, false);
}

void Shove(Object& root) {
    PlayModel(root, "swipe", 0.4f)
        .Scale("Swipe", Pop(0.4f))
        .Move("Swipe", {{0, RIGHT * -3.0f}, {0.4f, RIGHT * 3.0f, Ease::OutCubic}});
    Sparks(root, 10, 16, Cyan);
}

// The plates start oversized and a quarter turn off, and both curves finish at 0.2 seconds so that
// they lock in place square. InCubic saves most of the closing for the end: from a scale of 4 they
// are still at about 3.6 after 0.1 seconds.
void SnapPlates(Object& root, float fromScale) {
    PlayModel(root, "armor", 0.7f)
        .Scale("Plates", {{0, fromScale}, {0.2f, 1, Ease::InCubic}, {0.55f, 1}, {0.7f, 0.4f}})
        .Turn("Plates", {{0, UP * 90.0f}, {0.2f, REST}});
}

void Armor(Object& root) {
    SnapPlates(root, 2);
    Flash(root, 7, Amber);
}

void ArmorStrike(Object& root) {
    SnapPlates(root, 4);
    HeavyHit(root);
}

void Heal(Object& root) {
    PlayModel(root, "heal", 1).Scale("Crosses", Pop(1)).Move("Crosses", {{0, REST}, {1, UP * 4.0f}});
    Ripple(root, UP * 0.5f, 10, Green, true);
    // A rate of 40 for 0.6 seconds gives about 24 motes.
    Emit(root, UP,
         {.rate = 40,
          .seconds = 0.6f,
          .lifetime = 0.6f,
          .area = {4, 1, 4},
          .cone = 0,
          .speed = {5, 9},
          .size = {0.4f, 0.8f},
          .color = Green});
}

void PulseGain(Object& root) {
    Flash(root, 6, Amber);
    Emit(root, BODY,
         {.burst = 12,
          .lifetime = {0.3f, 0.5f},
          .area = {3, 2, 2},
          .cone = 20,
          .speed = {7, 13},
          .size = {0.4f, 0.7f},
          .streak = 0.06f,
          .color = Amber});
}

void Steal(Object& root) {
    // The card makes one full turn while it rises to the side, and ends with a tilt of 20 degrees.
    PlayModel(root, "card", 0.9f)
        .Scale("Card", Pop(0.9f))
        .Move("Card", {{0, REST}, {0.9f, {2, 4.5f, -2}, Ease::OutCubic}})
        .Turn("Card", {{0, REST}, {0.9f, {0, 360, -20}}});
    Sparks(root, 14, 14, Violet);
}

void Reflect(Object& root) {
    PlayModel(root, "mirror", 0.55f).Scale("Mirror", Pop(0.55f));
    Sparks(root, 20, 24, Cyan);
}

void Revive(Object& root) {
    // The respawn that starts it also clears whatever ends with a knock-out.
    root.Get<VFX>()->removeIfDead = false;
    PlayModel(root, "column", 0.9f)
        .Stretch(
            "Column",
            {{0, {0.1f, 1, 0.1f}}, {0.2f, {1, 1, 1}, Ease::OutCubic}, {0.9f, {0.01f, 1.4f, 0.01f}, Ease::InCubic}});
    Ripple(root, UP * 0.5f, 16, Cyan, true);
    Emit(root, UP,
         {.rate = 50,
          .seconds = 0.5f,
          .lifetime = 0.6f,
          .area = {4, 1, 4},
          .cone = 0,
          .speed = {10, 20},
          .size = 0.5f,
          .streak = 0.08f});
}

}  // namespace

std::vector<VFXItem> Bursts() {
    // Gather also needs a colour, so a lambda supplies it. The other looks take only the root and
    // are passed as they are.
    return {Plain("generic-windup", [](Object& root) { Gather(root, Cyan); }),
            Plain("phishing-windup", PhishingWindUp),
            Plain("hit-light", LightHit),
            Plain("hit-heavy", HeavyHit),
            Plain("explosion", Explosion),
            Plain("generic-collision", Collision),
            Plain("shockwave", Shockwave),
            Plain("shove", Shove),
            Plain("armor-strike", ArmorStrike),
            Plain("heal", Heal),
            Plain("armor", Armor),
            Plain("pulse-gain", PulseGain),
            Plain("steal", Steal),
            Plain("reflect", Reflect),
            Plain("revive", Revive)};
}

}  // namespace effect_looks

}  // namespace tandor
