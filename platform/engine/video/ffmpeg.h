#pragma once

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

/// Owners for FFmpeg's objects, and its error codes as exceptions.
namespace tandor::ffmpeg {

/// Frees an object with one of FFmpeg's functions, some of which take the pointer and some its address.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(Free), T*>) {
            Free(object);
        } else {
            Free(&object);
        }
    }
};

using Codec = std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, FreeWith<av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, FreeWith<av_packet_free>>;
using Resampler = std::unique_ptr<SwrContext, FreeWith<swr_free>>;
using Scaler = std::unique_ptr<SwsContext, FreeWith<sws_freeContext>>;

/// Passes a result on, or throws when it is an error.
inline int Check(int result) {
    if (result >= 0) return result;
    char message[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(message, sizeof message, result));
}

}  // namespace tandor::ffmpeg
