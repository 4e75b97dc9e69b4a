/*
 * Finishes a scene picture with full-screen shaders. DrawBloom filters the bright parts into a
 * small target and blurs them there, and DrawPicture lays that glow over the picture while
 * stretching it; DrawAsTexture converts a picture for use as a texture instead. The last two draw
 * into whatever target is bound, so the caller binds it after DrawBloom. The targets and the
 * compiled shaders are shared by all calls.
 */
#include "platform/engine/render/passes/post_pass.h"

#include <map>

#include "platform/engine/render/gl/geometry.h"
#include "platform/engine/render/gl/render_target.h"
#include "platform/engine/render/gl/shader.h"

namespace tandor::gfx {
namespace {

constexpr int BLOOM_DIVISOR = 4;

// Put before each fragment source. At counts in texels of the picture being read, not of the
// target being drawn.
constexpr const char* COMMON = R"(
    in vec2 uv;
    out vec4 pixel;
    uniform sampler2D uPicture;
    uniform vec2 uTexel;
    vec3 At(vec2 texels) { return texture(uPicture, uv + texels * uTexel).rgb; }
)";

// Neon is both bright and vivid; asking for both keeps pale, lit surfaces crisp.
constexpr const char* PICK_GLOW = R"(
    uniform float uThreshold;
    uniform float uStrength;
    vec3 Glow(vec3 color) {
        float high = max(color.r, max(color.g, color.b));
        float low = min(color.r, min(color.g, color.b));
        return color * smoothstep(uThreshold, 1.0, high) * (0.1 + high - low);
    }
    void main() {
        vec3 sum = Glow(At(vec2(-1, -1))) + Glow(At(vec2(1, -1))) + Glow(At(vec2(-1, 1))) + Glow(At(vec2(1, 1)));
        pixel = vec4(sum * 0.25 * uStrength, 1.0);
    })";

// Each sample falls between two texels, so seven of them cover thirteen.
constexpr const char* BLUR = R"(
    uniform vec2 uStep;
    vec3 Pair(float steps) { return At(uStep * steps) + At(-uStep * steps); }
    void main() { pixel = vec4(At(vec2(0.0)) * 0.15 + Pair(1.45) * 0.235 + Pair(3.4) * 0.13 + Pair(5.35) * 0.06, 1.0); })";

// Edges are smoothed by blending along them, which four diagonal samples are enough to find.
constexpr const char* COMPOSE = R"(
    uniform sampler2D uBloom;
    float Light(vec2 texels) { return dot(At(texels), vec3(0.35, 0.5, 0.15)); }
    void main() {
    #if SMOOTH
        float rising = Light(vec2(0.5, 0.5)) - Light(vec2(-0.5, -0.5));
        float falling = Light(vec2(0.5, -0.5)) - Light(vec2(-0.5, 0.5));
        vec2 along = vec2(falling - rising, falling + rising);
        along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -2.5, 2.5) * 0.3;
        vec3 color = (At(along) + At(-along)) * 0.5;
    #else
        vec3 color = texture(uPicture, uv).rgb;
    #endif
    #if BLOOM
        color += texture(uBloom, uv).rgb * (1.0 - max(color.r, max(color.g, color.b)) * 0.85);
    #endif
        pixel = vec4(color, 1.0);
    })";

// Added light covers nothing, but a texture can only show what it covers.
constexpr const char* AS_TEXTURE = R"(
    void main() {
        vec4 color = texture(uPicture, vec2(uv.x, 1.0 - uv.y));
        float cover = max(max(color.r, color.g), max(color.b, color.a));
        pixel = vec4(color.rgb / max(cover, 1e-4), cover);
    })";

// Keeps two targets that take turns as source and destination, and one shader for each pair of
// source and macros. Sources are compared by address, which works because they are constants.
struct PostPass {
    gl::RenderTarget glow, scratch;
    std::map<std::pair<const char*, std::string>, gl::Shader> shaders;

    /// Selects a shader and the picture that it reads.
    gl::Shader& Use(const char* source, const Texture& picture, const std::string& macros = "") {
        // Looked up first, so that the source text is joined only for a new shader. References
        // into a std::map stay valid as it grows.
        auto known = shaders.find({source, macros});
        if (known == shaders.end()) {
            known =
                shaders.try_emplace({source, macros}, gl::FULL_SCREEN_VERTEX_SHADER, macros + COMMON + source).first;
        }
        gl::Shader& shader = known->second;
        shader.Use();
        shader.Set("uTexel", 1.f / Vec2(picture.Width(), picture.Height()));
        // No code here sets uPicture, so it keeps GL's initial value, unit 0.
        picture.Bind();
        return shader;
    }

    // Blurs along one axis. The two targets must differ, as GL leaves reading from the texture
    // being drawn undefined. The weights add up to 1, 0.15 + 2 * (0.235 + 0.13 + 0.06), so the
    // brightness is kept.
    void Blur(const gl::RenderTarget& from, gl::RenderTarget& to, Vec2 step) {
        to.Bind(from.Image().Width(), from.Image().Height());
        Use(BLUR, from.Image()).Set("uStep", step);
        gl::DrawFullScreen();
    }
};

RunLocal<PostPass> pass;

// Writes 0 rather than leaving the name out, so that #if finds a number either way.
std::string Macro(const std::string& name, bool on) {
    return "#define " + name + (on ? " 1\n" : " 0\n");
}

}  // namespace

Texture DrawBloom(const Texture& picture, const PostProfile& profile) {
    pass->glow.Bind(picture.Width() / BLOOM_DIVISOR, picture.Height() / BLOOM_DIVISOR);
    // A vivid (1, 0.1, 0.1) passes in full, as 0.1 + 1 - 0.1 is 1, while white keeps only a tenth.
    gl::Shader& shader = pass->Use(PICK_GLOW, picture);
    // GLSL's smoothstep is undefined unless its first edge is below the second, which is 1.
    shader.Set("uThreshold", std::min(profile.bloomThreshold, 0.99f));
    shader.Set("uStrength", profile.bloom);
    gl::DrawFullScreen();

    // Across into scratch, then down and back into glow, which is the image returned.
    pass->Blur(pass->glow, pass->scratch, {1, 0});
    pass->Blur(pass->scratch, pass->glow, {0, 1});
    return pass->glow.Image();
}

void DrawPicture(const Texture& picture, const Texture& bloom, bool smoothEdges) {
    // Each pair of switches is a shader of its own. Smoothing moves its samples by at most 0.75
    // texels, and not at all where the light is even. Glow fades over bright pixels: at full
    // brightness only 15% of it is added. It reads unit 1, as the picture has unit 0.
    pass->Use(COMPOSE, picture, Macro("SMOOTH", smoothEdges) + Macro("BLOOM", bool(bloom))).Set("uBloom", 1);
    bloom.Bind(1);
    gl::DrawFullScreen();
}

// Dividing by the cover undoes the premultiplied alpha: (0.2, 0.1, 0) at 0.5 becomes (0.4, 0.2,
// 0). Pure added light of (0.6, 0.3, 0) with alpha 0 gets a cover of 0.6 and the colour (1, 0.5,
// 0).
void DrawAsTexture(const Texture& picture) {
    pass->Use(AS_TEXTURE, picture);
    gl::DrawFullScreen();
}

}  // namespace tandor::gfx
