#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Lets any object play a clip through the `AudioManager`.
class AudioPlayerComponent : public Component {
public:
    bool playOnAwake = false;
    bool playOnEnable = false;
    AudioClip clip;

    void PlayOneShoot() { PlayOneShoot(clip); }
    void PlayOneShoot(const AudioClip& sound);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace tandor
