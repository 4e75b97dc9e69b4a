/*
 * Turns a place in the world into a gain and a pan for the listener that was enabled last, from a
 * list that `OnEnable` and `OnDisable` keep.
 */
#include "platform/engine/audio/audio_listener.h"

#include "platform/base/run_local.h"
#include "platform/engine/objects/transform.h"

namespace tandor {
namespace {

/// Even a sound straight to one side reaches the other ear.
constexpr float WIDEST_PAN = 0.7f;

RunLocal<std::vector<Ref<AudioListener>>> listeners;

}  // namespace

AudioLevel AudioListener::LevelAt(Vec3 position) {
    if (listeners->empty()) return {};
    const AudioListener& ears = *listeners->back();
    const Vec3 offset = position - ears.GetTransform().Position();
    // Inside the near distance the divisor below stays at that distance, so the pan moves smoothly
    // to the centre.
    const float distance = std::max(glm::length(offset), ears.nearDistance);
    const float nearness = InverseLerp(ears.farDistance, ears.nearDistance, distance);
    return {nearness * nearness, WIDEST_PAN * glm::dot(offset, ears.GetTransform().Right()) / distance};
}

void AudioListener::OnEnable() {
    listeners->push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listeners, Ref<AudioListener>(this));
}

}  // namespace tandor
