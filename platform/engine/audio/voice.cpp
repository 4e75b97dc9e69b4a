/*
 * Holds a channel of the device for as long as it lives, or goes by the clock when it got none.
 */
#include "platform/engine/audio/voice.h"

#include <limits>

#include "platform/base/time.h"
#include "platform/engine/audio/audio_device.h"

namespace tandor {

// The channel is claimed through `_device`, which must therefore be declared first. A 10 second
// clip begun at 4 ends 6 seconds from now.
Voice::Voice(const AudioClip& clip, AudioLevel level, bool loop, double fromSeconds)
    : _device(AudioDevice::Current()),
      _channel(_device ? _device->Play(clip, level, loop, fromSeconds) : std::nullopt),
      _endTime(loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip.Seconds() - fromSeconds) {}

Voice::~Voice() {
    if (_channel) _device->Release(*_channel);
}

bool Voice::IsPlaying() const {
    return _channel ? _device->IsPlaying(*_channel) : Time::RealNow() < _endTime;
}

void Voice::SetLevel(AudioLevel level) {
    if (_channel) _device->SetLevel(*_channel, level);
}

}  // namespace tandor
