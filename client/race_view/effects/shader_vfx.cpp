/*
 * Runs each fade as a routine that starts from the property's present value, so a fade that is cut
 * short turns round without a jump.
 */
#include "client/race_view/effects/shader_vfx.h"

#include "platform/base/log.h"
#include "platform/base/task.h"
#include "platform/base/time.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
namespace {

constexpr float CLOSE_ENOUGH = 0.05f;

}  // namespace

void ShaderVFX::Activate(IBotView& botView, const std::string& vfxId) {
    _botView = &botView;
    if (botView.BotBody().empty()) return Log::Error("failed to apply effect {0}", vfxId + ": the racer has no body");
    _material = botView.BotBody().front()->OwnMaterial();
    StopAllRoutines();
    StartRoutine(ApplyEffect(1));
}

void ShaderVFX::Deactivate() {
    StopSound();
    StopAllRoutines();
    if (_material) StartRoutine(ApplyEffect(0));
}

Routine ShaderVFX::ApplyEffect(float end) {
    float value = _material.GetFloat(variableKey);
    while (std::abs(end - value) > CLOSE_ENOUGH) {
        // Each frame covers a share of what is left: at speed 12 and 60 frames a second that is
        // 0.2, so a fade from 0 to 1 comes within 0.05 after 14 frames and is then set exactly.
        value = Lerp(value, end, fadeEffectSpeed * Time::Delta());
        _material.Set(variableKey, value);
        co_await NextFrame();
    }
    _material.Set(variableKey, end);
}

}  // namespace tandor
