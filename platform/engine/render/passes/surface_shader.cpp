/*
 * Turns a shading into a GL program by placing its vertex and fragment snippets between fixed
 * beginnings and ends, with macros that choose how its space is projected. Of builds each program
 * once and keeps it. To draw, call Use first, then SetMaterial and SetMatrices, which write to the
 * program in use.
 */
#include "platform/engine/render/passes/surface_shader.h"

#include <map>

namespace tandor::gfx {
namespace {

// A matrix is three rows. Bones and instances index the same table, as a mesh never has both.
constexpr const char* VERTEX_BEGIN = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec2 aUv;
    layout(location = 3) in vec4 aColor;
    layout(location = 4) in vec3 aGlowAccentBone;
    uniform vec4 uRows[3 * MAX_BONES];
    out vec4 color;
    out vec2 uv;
    out float glow;
    out float fog;

    void main() {
        int row = 3 * min(int(aGlowAccentBone.z * 255.0 + 0.5) + gl_InstanceID, MAX_BONES - 1);
        mat3x4 model = mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
        vec3 position = PLACE;
        vec3 normal = vec4(aNormal, 0.0) * model;
        vec3 toEye = normalize(uEye - position);
        color = aColor * _Color * mix(vec4(1.0), _Accent, aGlowAccentBone.y) * vec4(1.0, 1.0, 1.0, _Alpha);
        uv = aUv;
        glow = aGlowAccentBone.x;
        vec2 nudge = vec2(0.0);
)";

// The shading's snippet runs just before this, inside main, so its changes to position and nudge
// still count. Multiplying by w cancels the later perspective division, which keeps a nudge the
// same size at any distance.
constexpr const char* VERTEX_END = R"(
        gl_Position = PROJECT;
        gl_Position.xy += nudge * gl_Position.w;
        fog = FOGGED ? FogAt(position) : 0.0;
    })";

// Opens main and leaves it open for the snippet, which works on result; FragmentEnd closes it.
constexpr const char* FRAGMENT_BEGIN = R"(
    in vec4 color;
    in vec2 uv;
    in float glow;
    in float fog;
    out vec4 pixel;

    void main() {
        vec4 result = color;
)";

constexpr const char* HASH = R"(
    float Hash(vec3 point) { return fract(sin(dot(point, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
)";

std::string SpaceMacros(Space space) {
    auto macros = [](std::string place, std::string project, std::string fogged) {
        return "#define PLACE " + place + "\n#define PROJECT " + project + "\n#define FOGGED " + fogged + "\n";
    };
    // The columns of model hold matrix rows, so the vector stands on the left and each component
    // is one dot product.
    const std::string placed = "vec4(aPosition, 1.0) * model", projected = "uViewProjection * vec4(position, 1.0)";
    switch (space) {
        case Space::World: return macros(placed, projected, "true");
        // Follows the eye along x and z but keeps its own height.
        case Space::Ground: return macros(placed + " + vec3(uEye.x, 0.0, uEye.z)", projected, "true");
        case Space::Sky:
            // A w of 0 drops the translation of both the model and the camera, so the sky stays
            // around the eye. Taking z from w puts its depth at 0.999999, just inside the far
            // limit.
            return macros("vec4(aPosition, 0.0) * model",
                          "(uViewProjection * vec4(position, 0.0)).xyww * vec4(1, 1, 0.999999, 1)", "false");
        case Space::Screen: break;
    }
    // Positions are already in clip space here, from -1 to 1, and lie just behind the near limit.
    return macros("aPosition", "vec4(position.xy, -0.999, 1.0)", "false");
}

/// Colours leave multiplied by their alpha, so that one blend function serves for both covering and adding.
std::string FragmentEnd(Blend blend) {
    switch (blend) {
        case Blend::Opaque: return "\npixel = vec4(mix(result.rgb, uFogColor.rgb, fog), 1.0); }";
        case Blend::Alpha: return "\npixel = vec4(mix(result.rgb, uFogColor.rgb, fog), 1.0) * result.a; }";
        case Blend::Additive: break;
    }
    // The alpha of 0 covers nothing, and fog dims the light instead of tinting it: 0.8 at alpha
    // 0.5 and fog 0.25 leaves 0.3.
    return "\npixel = vec4(result.rgb * (result.a * (1.0 - fog)), 0.0); }";
}

Properties AllProperties(const Shading& shading) {
    Properties all = shading.properties;
    // Inserting keeps entries that are already there, so the shading's own property wins over a
    // common one of the same name.
    all.insert(Material::CommonProperties().begin(), Material::CommonProperties().end());
    return all;
}

std::string Declarations(const Properties& properties) {
    // Indexed by the alternative that the property's variant holds, so the order must match that
    // variant.
    constexpr const char* TYPES[] = {"float", "vec4", "vec4", "sampler2D"};
    // The shader's table takes its size from the same constant as the array in SetMatrices. Both
    // stages get this text, so their uniforms agree.
    std::string text =
        std::string(View::GLSL) + HASH + "const int MAX_BONES = " + std::to_string(Mesh::MAX_BONES) + ";\n";
    for (const auto& [name, value] : properties)
        text += std::string("uniform ") + TYPES[value.index()] + " " + name + ";\n";
    return text;
}

// Keyed by address, so a shading has to stay in place for as long as its program is used. Map
// entries do not move, which lets MeshPass hold a pointer to one while others are added.
RunLocal<std::map<const Shading*, SurfaceShader>> shaders;

}  // namespace

// The shader's text is built from _properties, which must therefore stay declared before _shader.
SurfaceShader::SurfaceShader(const Shading& shading)
    : _shading(shading),
      _properties(AllProperties(shading)),
      _shader(SpaceMacros(shading.space) + Declarations(_properties) + VERTEX_BEGIN + shading.vertex + VERTEX_END,
              Declarations(_properties) + FRAGMENT_BEGIN + shading.fragment + FragmentEnd(shading.blend)) {}

SurfaceShader& SurfaceShader::Of(const Shading& shading) {
    return shaders->try_emplace(&shading, shading).first->second;
}

void SurfaceShader::Use(const View& view) {
    _shader.Use();
    view.Apply(_shader);

    const bool opaque = _shading.blend == Blend::Opaque;
    gl::SetBlending(opaque ? gl::Blending::Off : gl::Blending::Premultiplied);
    // Only opaque surfaces write depth, and the sky does not, though it may be opaque.
    glDepthMask(opaque && _shading.space != Space::Sky);
    _shading.faces == Faces::Both ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // GL is told which faces to drop, hence the reversal: a shading of back faces culls the front
    // ones.
    glCullFace(_shading.faces == Faces::Front ? GL_BACK : GL_FRONT);
}

void SurfaceShader::SetMaterial(const Material& material) {
    int unit = 0;
    // Goes through the program's properties, not the material's, so that no uniform keeps its
    // value from the previous draw.
    for (const auto& [name, usual] : _properties) {
        if (std::holds_alternative<float>(usual)) {
            _shader.Set(name, material.GetFloat(name));
        } else if (std::holds_alternative<Texture>(usual)) {
            // Null if the property is missing or is not a texture; an empty texture is then bound
            // in its place.
            const Texture* texture = std::get_if<Texture>(material.Find(name));
            (texture ? *texture : Texture()).Bind(unit);
            _shader.Set(name, unit++);
        } else {
            _shader.Set(name, material.GetVector(name));
        }
    }
}

// Sends the upper three rows of each matrix, as the last is (0, 0, 0, 1) for a plain placement. A
// shift by (5, 6, 7) becomes (1, 0, 0, 5), (0, 1, 0, 6), (0, 0, 1, 7). Matrices beyond the limit
// are left out, and the vertex shader limits its index in the same way.
void SurfaceShader::SetMatrices(std::span<const Mat4> matrices) {
    std::array<Vec4, 3 * Mesh::MAX_BONES> rows;
    std::size_t count = 0;
    for (const Mat4& matrix : matrices.first(std::min<std::size_t>(matrices.size(), Mesh::MAX_BONES))) {
        for (int row = 0; row < 3; ++row)
            rows[count++] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
    }
    // Counts vectors, not matrices: two matrices make 6.
    glUniform4fv(_shader.Location("uRows"), count, &rows[0].x);
}

}  // namespace tandor::gfx
