#include "platform/engine/audio/audio_clip.h"

#include <optional>
#include <utility>

#include <SDL_audio.h>

#include "platform/base/log.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

std::vector<std::int16_t> DecodeWave(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &bytes, &size)) {
        throw AssetError(SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.freq != AudioClip::SAMPLE_RATE ||
        format.channels != AudioClip::CHANNELS) {
        throw AssetError("It is not 16-bit stereo at 44100 Hz");
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {samples, samples + size / sizeof *samples};
}

/// A file that cannot be read is reported here, and its caller forgets the path, so that it is reported once.
std::optional<std::vector<std::int16_t>> Read(const std::string& path) {
    try {
        return DecodeWave(AssetFiles::Read(path));
    } catch (const AssetError& error) {
        Log::Error("The sound {0} cannot be played: {1}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    std::vector<std::int16_t> samples;
    std::string unreadPath;
    /// The number of samples in the unread file, once it has been timed.
    std::optional<std::size_t> unreadCount;
};

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : _data(std::make_shared<Data>(Data{std::move(name), std::move(samples)})) {}

AudioClip AudioClip::FromAsset(const std::string& path) {
    const std::string fileName = path.substr(path.rfind('/') + 1);
    AudioClip clip(fileName.substr(0, fileName.rfind('.')), {});
    clip._data->unreadPath = path;
    return clip;
}

std::string AudioClip::Name() const {
    return _data ? _data->name : "";
}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (!_data) return {};
    if (const std::string path = std::exchange(_data->unreadPath, {}); !path.empty()) {
        _data->samples = Read(path).value_or(std::vector<std::int16_t>());
        _data->unreadCount.reset();
    }
    return _data->samples;
}

bool AudioClip::HoldsSamples() const {
    return _data && !_data->samples.empty();
}

double AudioClip::Seconds() const {
    if (!_data) return 0;
    std::size_t count = _data->samples.size();
    if (!_data->unreadPath.empty()) {
        if (!_data->unreadCount) {
            // Timing a sound that nobody hears, as when there is no device, must not keep it in memory.
            const auto samples = Read(_data->unreadPath);
            if (samples)
                _data->unreadCount = samples->size();
            else
                _data->unreadPath.clear();
        }
        count = _data->unreadCount.value_or(0);
    }
    return static_cast<double>(count) / CHANNELS / SAMPLE_RATE;
}

}  // namespace tandor
