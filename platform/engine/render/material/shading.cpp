/*
 * Defines the built-in ways to colour a surface as constants made on the first call. Each function
 * returns the same object every time, so the references that materials hold stay valid. The GLSL
 * pieces work on variables they do not declare, such as color, normal, position, uv and result, so
 * they depend on the shader they are put into.
 */
#include "platform/engine/render/material/shading.h"

namespace tandor::gfx::shadings {

// Faces are small and flat, so lighting their corners is as good as lighting every pixel, and far cheaper.
const Shading& Lit() {
    // The lights' directions are turned by uCameraAxes, and "_BackLightWorldPosition" blends the
    // back light from that at 0 to a direction fixed in the world at 1. The rim begins where 1 -
    // |n · toEye| passes 0.2 and is full at 0.2 + 0.7 = 0.9. Ambient light runs from 0.7 of its
    // colour on faces that look down to 1.3 on those that look up. Glow mixes the unlit colour
    // back in, so at 1 neither lights nor dents show.
    static const Shading SHADING{.properties = {{"_AmbientColor", Color{0.30f, 0.29f, 0.50f, 1}},
                                                {"_KeyLightColor", Color{0.95f, 0.97f, 0.85f, 1}},
                                                {"_KeyLightDirectionAndDistance", Vec4(-0.45f, 0.65f, -0.6f, 0)},
                                                {"_KeyLightIntensity", 0.8f},
                                                {"_BackLightWorldPosition", 0.f},
                                                {"_BackLightColor", Color{1, 0.35f, 0.7f, 1}},
                                                {"_BackLightDirection", Vec4(0.8f, 0.3f, 0.5f, 0)},
                                                {"_BackLightIntensity", 0.55f},
                                                {"_BackLightFresnelAngle", 0.2f},
                                                {"_BackLightFresnelSize", 0.7f},
                                                {"_DentIntensity", 0.f},
                                                {"_EmissionColor", Color{0, 0, 0, 1}}},
                                 .vertex = R"(
            vec3 n = normalize(normal);
            vec3 key = normalize(uCameraAxes * _KeyLightDirectionAndDistance.xyz);
            vec3 back = normalize(mix(uCameraAxes * _BackLightDirection.xyz, _BackLightDirection.xyz, _BackLightWorldPosition));
            vec3 keyLight = _KeyLightColor.rgb * _KeyLightIntensity;

            float gleam = pow(max(dot(n, normalize(key + toEye)), 0.0), 24.0);
            float rim = smoothstep(0.0, _BackLightFresnelSize, 1.0 - abs(dot(n, toEye)) - _BackLightFresnelAngle);
            float dent = _DentIntensity * smoothstep(0.45, 0.9, Hash(aPosition));

            vec3 lit = color.rgb * (_AmbientColor.rgb * (1.0 + 0.3 * n.y) + keyLight * max(dot(n, key), 0.0));
            lit += keyLight * gleam * 0.2 + _BackLightColor.rgb * _BackLightIntensity * rim * max(dot(n, back), 0.0);
            color.rgb = mix(lit * (1.0 - 0.6 * dent), color.rgb, glow) + _EmissionColor.rgb;)"};
    return SHADING;
}

const Shading& Unlit() {
    // Every field keeps its default: no GLSL of its own, opaque, front faces only.
    static const Shading SHADING;
    return SHADING;
}

const Shading& Textured() {
    static const Shading SHADING{.properties = {{"_Texture", Texture()}},
                                 .fragment = "result *= texture(_Texture, uv);",
                                 .blend = Blend::Alpha,
                                 .faces = Faces::Both};
    return SHADING;
}

const Shading& Additive() {
    static const Shading SHADING{.blend = Blend::Additive, .faces = Faces::Both};
    return SHADING;
}

// The light is drawn a little towards the camera, or the thing that gives it off would cut it in half.
const Shading& Halo() {
    // A uv.y of 0 marks a beam, which is widened across its direction and the view, with uv.x
    // choosing the side; other vertices are flare corners, spread along the camera's axes. The
    // 1e-5 keeps a beam seen end-on from dividing by zero. Brightness falls with the square of the
    // nearness: halfway out it is 0.7 * 0.25 = 0.175. The glowing core is full within a tenth of
    // the radius and gone at a fifth.
    static const Shading SHADING{.vertex = R"(
            float radius = length(normal);
            vec3 side = cross(normal, toEye);
            vec3 spread = uv.y == 0.0 ? side / max(length(side), 1e-5) * uv.x : uCameraAxes * vec3(uv, 0.0);
            position += (spread + toEye * 0.5) * radius;)",
                                 .fragment = R"(
            float nearness = max(1.0 - length(uv), 0.0);
            float core = glow * smoothstep(0.8, 0.9, nearness);
            result.rgb = mix(result.rgb * (0.7 * nearness * nearness), result.rgb * 0.9 + 0.1, core);)",
                                 .blend = Blend::Additive,
                                 .faces = Faces::Both};
    return SHADING;
}

const Shading& Bubble() {
    // uv.x is reused to carry how squarely the surface faces the eye. Seen head-on the alpha
    // factor is 0.05, at a facing of 0.5 it is 0.05 + 1.4 * 0.125 = 0.225, and at the outline
    // 1.45.
    static const Shading SHADING{.properties = {{"_Shield", 1.f}},
                                 .vertex = "uv.x = dot(normalize(normal), toEye);",
                                 .fragment = R"(
            float rim = 1.0 - clamp(uv.x, 0.0, 1.0);
            result.a *= _Shield * (0.05 + 1.4 * rim * rim * rim);)",
                                 .blend = Blend::Additive};
    return SHADING;
}

const Shading& Spot() {
    // The fade ends at 0.5 from the middle, which is where the quad's sides are. The order of -1
    // puts spots before the other blended surfaces.
    static const Shading SHADING{.fragment = "result.a *= 1.0 - smoothstep(0.15, 0.5, distance(uv, vec2(0.5)));",
                                 .blend = Blend::Alpha,
                                 .faces = Faces::Both,
                                 .order = -1};
    return SHADING;
}

}  // namespace tandor::gfx::shadings
