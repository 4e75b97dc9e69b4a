/*
 * Keeps a volume in decibels for each group, and the event that tells of started sounds.
 */
#include "platform/engine/audio/audio.h"

#include <cmath>
#include <map>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

RunLocal<std::map<AudioGroup, float>> groupDecibels;
RunLocal<Event<const AudioClip&, AudioLevel>> started;

}  // namespace

float Audio::Decibels(AudioGroup group) {
    // Looking up a group that was never set enters it at 0 dB.
    return (*groupDecibels)[group];
}

void Audio::SetDecibels(AudioGroup group, float decibels) {
    (*groupDecibels)[group] = decibels;
}

float Audio::Gain(AudioGroup group) {
    // -20 dB gives 0.1, and minus infinity gives 0.
    return std::pow(10.0f, Decibels(group) / 20);
}

Event<const AudioClip&, AudioLevel>& Audio::Started() {
    return *started;
}

}  // namespace tandor
