/*
 * Turns clips into voices, whose lifetime is that of the sound: dropping one ends it. `Play` holds
 * a single voice and `PlayOneShot` adds to a list. After that `OnLateUpdate` drops the voices that
 * have ended and passes the current level to the rest.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void AudioSource::PlayAt(const AudioClip& sound, Vec3 position) {
    const Ref<Object> object = Object::Create("OneShotSound");
    object->transform.SetPosition(position);
    const Ref<AudioSource> source = object->Add<AudioSource>();
    // Must come before `PlayOneShot`, which already reads it for the starting level.
    source->positional = true;
    source->PlayOneShot(sound);
    object->Destroy(sound.Seconds());
}

void AudioSource::Play() {
    // Goes before the check, so the last sound stops even when no new one can start.
    _voice.reset();
    if (!clip || !IsActiveAndEnabled()) return;
    _voice.emplace(clip, Level(), loop);
    Audio::Started().Raise(clip, Level());
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    if (!sound || !IsActiveAndEnabled()) return;
    _oneShots.emplace_back(sound, Level(), false);
    Audio::Started().Raise(sound, Level());
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (_voice && _voice->IsPlaying()) || std::ranges::any_of(_oneShots, &Voice::IsPlaying);
}

AudioLevel AudioSource::Level() const {
    AudioLevel level = positional ? AudioListener::LevelAt(GetTransform().Position()) : AudioLevel{};
    level.gain *= _volume * Audio::Gain(group);
    return level;
}

void AudioSource::OnLateUpdate() {
    if (_voice && !_voice->IsPlaying()) _voice.reset();
    // A `Voice` can be neither copied nor moved, which a list allows for.
    _oneShots.remove_if([](const Voice& voice) { return !voice.IsPlaying(); });
    if (!_voice && _oneShots.empty()) return;

    const AudioLevel level = Level();
    if (_voice) _voice->SetLevel(level);
    for (Voice& voice : _oneShots) voice.SetLevel(level);
}

}  // namespace tandor
