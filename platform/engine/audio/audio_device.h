#pragma once

#include <array>
#include <memory>
#include <optional>

#include <SDL_mixer.h>

#include "platform/engine/audio/audio.h"

namespace tandor {

/// The sound card, as a fixed number of channels that each play one clip.
class AudioDevice {
public:
    /// Opened on first use. Null in a run without a window, and when there is no device.
    static std::shared_ptr<AudioDevice> Current();

    /// Null when there is no device.
    static std::shared_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// The channel stays taken until `Release`. None when all are taken, or the clip ends before `fromSeconds`.
    std::optional<int> Play(const AudioClip& clip, AudioLevel level, bool loop, double fromSeconds);
    void SetLevel(int channel, AudioLevel level);
    bool IsPlaying(int channel) const;
    void Release(int channel);

private:
    static constexpr int CHANNEL_COUNT = 48;

    /// Keeps the samples in place for as long as the mixing thread may read them.
    struct Channel {
        AudioClip clip;
        Mix_Chunk chunk{};
        bool taken = false;
    };

    AudioDevice() = default;
    std::optional<int> FreeChannel() const;

    std::array<Channel, CHANNEL_COUNT> _channels;
};

}  // namespace tandor
