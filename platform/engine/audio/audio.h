#pragma once

#include "platform/base/event.h"
#include "platform/engine/audio/audio_clip.h"

namespace tandor {

/// Sounds that share one volume.
enum class AudioGroup { Effects, Music };

/// How a sound reaches the ears.
struct AudioLevel {
    /// From 0 to 1.
    float gain = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
};

/// The mixer. Without a window or a sound device everything works the same, in silence.
class Audio {
public:
    /// 0 dB, the default, leaves the group's sounds as they are; minus infinity is silence.
    static float Decibels(AudioGroup group);
    static void SetDecibels(AudioGroup group, float decibels);

    /// The same volume as a factor.
    static float Gain(AudioGroup group);

    /// Raised for every sound that starts, heard or not.
    static Event<const AudioClip&, AudioLevel>& Started();
};

}  // namespace tandor
