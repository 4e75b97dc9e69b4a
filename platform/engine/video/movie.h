#pragma once

#include <memory>
#include <string>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/picture.h"

namespace tandor {

/// A short MP4 file of H.264 pictures and AAC sound, held in memory. What is damaged or too large throws.
class Movie {
public:
    static constexpr int MAX_SECONDS = 600;

    explicit Movie(std::string bytes);
    ~Movie();

    /// Both are above 0.
    int FrameCount() const { return _frameCount; }
    double FrameRate() const { return _frameRate; }

    /// No clip when the movie is silent.
    const AudioClip& Sound() const { return _sound; }

    /// Frames may be asked for in any order, though the next one is quickest. Valid until the next call.
    const gfx::Picture& PictureAt(int frame);

private:
    class Track;

    AudioClip DecodeSound() const;
    void ConvertPicture();

    std::string _bytes;
    std::unique_ptr<Track> _pictures;
    int _frameCount = 0;
    double _frameRate = 0;
    AudioClip _sound;
    int _decodedFrame = -1;
    gfx::Picture _picture;
};

}  // namespace tandor
