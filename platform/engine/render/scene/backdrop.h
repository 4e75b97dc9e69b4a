#pragma once

#include "platform/engine/math.h"

namespace tandor {
class Object;
}

namespace tandor::gfx {

/// A night sky with a low sun. Angles are in degrees.
struct Sky {
    Color zenith = Color::Hex(0x0B0A22);
    Color middle = Color::Hex(0x2B1262);
    Color horizon = Color::Hex(0x8A1F7C);
    /// How far above the horizon the middle colour lies; the zenith's is reached three times as high.
    float middleElevation = 12;
    int stars = 1000;

    /// A radius of 0 means no sun. The bearing runs from z towards x.
    float sunRadius = 9;
    float sunBearing = 12;
    float sunElevation = 5;
    Color sunTop = Color::Hex(0xFFC53D);
    Color sunBottom = Color::Hex(0xFF3D9A);
    Color sunGlow = Color::Hex(0xFF3D9A, 0.6f);
};

/// An endless level floor ruled with lines.
struct GroundGrid {
    float height = 0;
    float spacing = 16;
    Color color = Color::Hex(0x1A0D40);
    Color lines = Color::Hex(0x4B2C96);
};

/// Adds the sky below an object, on its layer. It takes three draw calls.
void AddSky(Object& parent, const Sky& sky);

/// Adds the floor below an object, on its layer. Its material has the properties "_Color" and "_LineColor".
void AddGroundGrid(Object& parent, const GroundGrid& grid);

}  // namespace tandor::gfx
