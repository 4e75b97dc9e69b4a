#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/animation/curve.h"

namespace tandor {

enum class ParticleShape : std::uint8_t { Glow, Disc, Ring, Square };

/// The bounds between which each particle draws a value of its own.
struct Spread {
    Spread(float value) : Spread(value, value) {}
    Spread(float lowest, float highest) : low(lowest), high(highest) {}

    float low;
    float high;
};

/// How particles are born, move and look. Lengths are the emitter's own units: of the world, or of the canvas.
struct ParticleStyle {
    int burst = 0;             ///< Particles at the start.
    float rate = 0;            ///< Particles a second after that,
    float seconds = INFINITY;  ///< for so long.
    bool playsOnEnable = true;

    Spread lifetime = 1;  ///< Seconds.
    Vec3 area{0};         ///< The size of the box, around the emitter, in which they are born.
    Vec3 direction = UP;
    float cone = 180;  ///< Degrees by which they may stray from the direction; 180 is all round.
    Spread speed = 0;
    Vec3 gravity{0};
    float drag = 0;  ///< Speed falls to about a third in 1 / drag seconds.

    /// In the world, they stay where they were born when the emitter moves on, and gravity is the world's.
    bool leavesTrail = false;

    ParticleShape shape = ParticleShape::Glow;
    Spread size = 1;
    Spread spin = 0;        ///< Degrees a second.
    float streak = 0;       ///< Each is drawn out along the way that it travels in so many seconds.
    bool liesFlat = false;  ///< In the world, they face along the emitter's y axis instead of the camera.
    bool additive = true;

    Color color = WHITE;
    std::optional<Color> otherColor;  ///< Each takes a colour of its own between the two.

    // Factors over a particle's life, from 0 to 1.
    Curve<float> sizeOverLife = 1.0f;
    Curve<Color> colorOverLife{{0.5f, WHITE}, {1, WHITE.WithAlpha(0)}};
};

}  // namespace tandor
