#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/math.h"
#include "platform/engine/render/texture.h"

namespace tandor::gfx {

using PropertyValue = std::variant<float, Vec4, Color, Texture>;
using Properties = std::map<std::string, PropertyValue, std::less<>>;

enum class Blend { Opaque, Alpha, Additive };

enum class Faces { Front, Back, Both };

/// What a mesh's coordinates are measured from.
enum class Space {
    World,
    /// Keeps its height but slides along under the camera.
    Ground,
    /// Surrounds the camera, behind everything else and clear of fog.
    Sky,
    /// x and y run from -1 to 1 over the picture, in front of everything else.
    Screen,
};

/// A way to colour a surface: two short pieces of GLSL, described in docs/rendering.md, and their properties.
/// Materials refer to it, so it lives in a function's static constant.
struct Shading {
    /// Each becomes a uniform of its name, with this value unless the material or a global gives another.
    /// "_Color", "_Accent" and "_Alpha" are always there.
    Properties properties;
    std::string vertex;
    std::string fragment;
    Blend blend = Blend::Opaque;
    Faces faces = Faces::Front;
    Space space = Space::World;
    /// Among the opaque surfaces, and among the blended ones, a lower order is drawn first.
    int order = 0;
};

namespace shadings {

/// Lit by a key light and a back light that travel with the camera, so that a racer reads well all round a lap.
const Shading& Lit();
/// Plain colour.
const Shading& Unlit();
/// Colour times "_Texture", blended by its alpha, from both sides.
const Shading& Textured();
/// Colour added to what lies behind, from both sides.
const Shading& Additive();
/// For the beams and flares of `MeshBuilder`.
const Shading& Halo();
/// A shell that shines at its rim, as strongly as "_Shield" says.
const Shading& Bubble();
/// A quad as a spot that fades towards its edge, such as a shadow.
const Shading& Spot();

}  // namespace shadings
}  // namespace tandor::gfx
