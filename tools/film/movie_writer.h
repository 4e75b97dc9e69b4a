#pragma once

#include <span>
#include <string>

#include "platform/engine/video/ffmpeg.h"

namespace tandor::film {

/// Writes an MP4 file of H.264 pictures and mono AAC sound.
class MovieWriter {
public:
    explicit MovieWriter(const std::string& path);

    /// Takes WIDTH by HEIGHT words of 0xAARRGGBB.
    void AddPicture(const void* pixels);
    void AddSound(std::span<const float> samples);
    void Finish();

private:
    struct Track {
        ffmpeg::Codec codec;
        AVStream* stream = nullptr;
        ffmpeg::Frame frame{av_frame_alloc()};
    };

    void OpenPictureTrack();
    void OpenSoundTrack();
    void Open(Track& track);
    void Encode(Track& track, const AVFrame* frame);

    std::unique_ptr<AVFormatContext, ffmpeg::FreeWith<avformat_free_context>> _file;
    ffmpeg::Scaler _scaler;
    Track _pictures;
    Track _sound;
};

}  // namespace tandor::film
