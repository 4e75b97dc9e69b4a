/*
 * Opens the sound card through SDL_mixer and plays clips on numbered channels. `Play` picks a free
 * channel, points its chunk straight at the clip's samples and returns the index, which the caller
 * uses for `SetLevel` and `IsPlaying` until `Release`. A channel can be picked again once it is
 * released and its sound has ended.
 */
#include "platform/engine/audio/audio_device.h"

#include <SDL.h>

#include "platform/base/run_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace tandor {
namespace {

/// 23 ms: short enough to feel immediate, long enough to outlast a busy moment.
constexpr int BUFFER_SAMPLES = 1024;

/// Leaves room for effects on top of the music at full volume.
constexpr float HEADROOM = 0.8f;

/// A sound that is cut off dead ends in a click.
constexpr int RELEASE_MILLISECONDS = 60;

/// The device of this run, looked for once.
struct RunDevice {
    std::shared_ptr<AudioDevice> device =
        Engine::Current().Options().display == DisplayMode::Window ? AudioDevice::Open() : nullptr;
};

RunLocal<RunDevice> run;

Uint8 SideVolume(float share) {
    return static_cast<Uint8>(255 * Clamp01(share));
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    return run->device;
}

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, BUFFER_SAMPLES, nullptr, 0) !=
            0) {
        Log::Info("There will be no sound: {0}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels. Without this the higher indices of `_channels` would have
    // no channel to play on.
    Mix_AllocateChannels(CHANNEL_COUNT);
    return std::shared_ptr<AudioDevice>(new AudioDevice);
}

// The body runs before `_channels` is destroyed, so mixing has ended by the time the clips let go
// of their samples.
AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Play(const AudioClip& clip, AudioLevel level, bool loop, double fromSeconds) {
    // Skips whole left-right pairs, so the sides cannot swap: 0.5 seconds are 22050 pairs, or
    // 44100 samples.
    const auto skipped = static_cast<std::size_t>(fromSeconds * AudioClip::SAMPLE_RATE) * AudioClip::CHANNELS;
    const std::optional<int> index = FreeChannel();
    if (!index || skipped >= clip.Samples().size()) return std::nullopt;

    const auto samples = clip.Samples().subspan(skipped);
    Channel& channel = _channels[*index];
    channel = {.clip = clip, .taken = true};
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    channel.chunk.alen = static_cast<Uint32>(samples.size_bytes());
    channel.chunk.volume = MIX_MAX_VOLUME;

    // Set before the start, so that the first buffer is already mixed at the right level.
    SetLevel(*index, level);
    Mix_PlayChannel(*index, &channel.chunk, loop ? -1 : 0);
    return index;
}

void AudioDevice::SetLevel(int channel, AudioLevel level) {
    // Full gain gives 0.8 * 128, rounded to 102.
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(level.gain) * HEADROOM * MIX_MAX_VOLUME)));
    // Panning only lowers the far side: a pan of 0.7 gives 76 on the left, and the right stays at
    // 255.
    Mix_SetPanning(channel, SideVolume(1 - level.pan), SideVolume(1 + level.pan));
}

bool AudioDevice::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void AudioDevice::Release(int channel) {
    _channels[channel].taken = false;
    // SDL_mixer does not fade a channel whose volume is 0. Halting it keeps a silent loop from
    // occupying the channel for good.
    if (Mix_FadeOutChannel(channel, RELEASE_MILLISECONDS) == 0) Mix_HaltChannel(channel);
}

std::optional<int> AudioDevice::FreeChannel() const {
    for (int index = 0; index < CHANNEL_COUNT; ++index) {
        if (!_channels[index].taken && !IsPlaying(index)) return index;
    }
    return std::nullopt;
}

}  // namespace tandor
