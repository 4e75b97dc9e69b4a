#pragma once

#include <list>
#include <optional>

#include "platform/engine/audio/voice.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Plays one clip at a time, and any number of one-shots over it. It is silent while it or its object is off.
class AudioSource : public Component {
public:
    /// These two are read by `Play`.
    AudioClip clip;
    bool loop = false;

    /// Heard from the object's place by the `AudioListener`.
    bool positional = false;
    AudioGroup group = AudioGroup::Effects;

    /// Plays an effect once at a place in the world.
    static void PlayAt(const AudioClip& sound, Vec3 position);

    /// Kept between 0 and 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play();
    void PlayOneShot(const AudioClip& sound);

    /// These two cover the one-shots too.
    void Stop();
    bool IsPlaying() const;

    /// How the source is heard now, with its group's volume and its distance.
    AudioLevel Level() const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    float _volume = 1;
    std::optional<Voice> _voice;
    std::list<Voice> _oneShots;
};

}  // namespace tandor
