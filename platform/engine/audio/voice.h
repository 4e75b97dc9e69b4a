#pragma once

#include <memory>
#include <optional>

#include "platform/engine/audio/audio.h"

namespace tandor {

class AudioDevice;

/// One playing of a clip, which stops when this goes. When it cannot be heard it keeps real time instead.
class Voice {
public:
    Voice(const AudioClip& clip, AudioLevel level, bool loop, double fromSeconds = 0);
    Voice(const Voice&) = delete;
    ~Voice();

    bool IsPlaying() const;
    void SetLevel(AudioLevel level);

private:
    std::shared_ptr<AudioDevice> _device;
    std::optional<int> _channel;
    double _endTime;
};

}  // namespace tandor
