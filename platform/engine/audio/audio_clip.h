#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tandor {

/// A shared handle to a sound: 16-bit samples, left and right in turn.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// No clip; playing it does nothing.
    AudioClip() = default;
    AudioClip(std::string name, std::vector<std::int16_t> samples);

    /// The WAV file at an asset path, named after the file. It is read when its samples are first needed.
    static AudioClip FromAsset(const std::string& path);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;

    /// A file that cannot be read is reported once, and has no samples.
    std::span<const std::int16_t> Samples() const;
    /// Whether the samples are in memory. A file is only kept once it is heard.
    bool HoldsSamples() const;
    /// Times an unread file without keeping its samples.
    double Seconds() const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

}  // namespace tandor
