/*
 * Plays a sound once on creation, on enabling or on request, with an independent flag for each of
 * the two automatic cases.
 */
#include "client/app/audio/audio_player_component.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"

namespace tandor {

void AudioPlayerComponent::PlayOneShoot(const AudioClip& sound) {
    if (!sound) {
        Log::Warning("nothing to play. clip is null");
        return;
    }
    // Without a registered manager the request is dropped without a log line.
    if (const auto audio = ServiceLocator::TryGet<AudioManager>()) audio->PlaySfx(sound);
}

void AudioPlayerComponent::OnCreate() {
    if (playOnAwake) PlayOneShoot();
}

void AudioPlayerComponent::OnEnable() {
    if (playOnEnable) PlayOneShoot();
}

}  // namespace tandor
