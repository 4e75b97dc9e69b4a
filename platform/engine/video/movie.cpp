/*
 * Reads an MP4 from a string in memory through FFmpeg: a byte reader feeds the container reader,
 * whose packets go to a decoder, whose frames become RGBA pictures or 16-bit sound. The
 * constructor checks the length and rate and decodes the whole sound with a second track. Pictures
 * are decoded on request, going on from the last one where that is quicker, so the number of the
 * last frame must match the decoder's place.
 */
#include "platform/engine/video/movie.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/video/ffmpeg.h"

namespace tandor {
namespace {

using ffmpeg::Check;

/// Lets FFmpeg read from memory as from a file.
class MemoryFile {
public:
    // FFmpeg may replace the buffer while it runs, so it must come from av_malloc. The context
    // keeps this object's address for its callbacks, so the object has to stay where it was built.
    explicit MemoryFile(std::string_view bytes)
        : _bytes(bytes),
          _io(avio_alloc_context(static_cast<uint8_t*>(av_malloc(BUFFER_SIZE)), BUFFER_SIZE, 0, this, Read, nullptr,
                                 Seek)) {}
    MemoryFile(const MemoryFile&) = delete;

    ~MemoryFile() {
        // Freeing the context leaves its buffer alone. The buffer is taken from the context
        // because it may no longer be the one allocated at the start.
        av_freep(&_io->buffer);
        avio_context_free(&_io);
    }

    AVIOContext* Io() const { return _io; }

private:
    static constexpr int BUFFER_SIZE = 1 << 15;

    static int Read(void* self, uint8_t* target, int size) {
        auto& file = *static_cast<MemoryFile*>(self);
        // The copy is cut short at the end of the bytes: with 100 left and 32768 asked for, it
        // gives 100, and the next call reports the end.
        const size_t count = file._bytes.copy(reinterpret_cast<char*>(target), size, file._position);
        file._position += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* self, int64_t offset, int origin) {
        auto& file = *static_cast<MemoryFile*>(self);
        // This origin asks for the total size and must not move the position.
        if (origin == AVSEEK_SIZE) return std::ssize(file._bytes);
        // FFmpeg turns relative seeks into absolute ones before it calls this. An offset equal to
        // the size is allowed and makes the next read report the end.
        if (origin != SEEK_SET || offset < 0 || offset > std::ssize(file._bytes)) return AVERROR(EINVAL);
        file._position = offset;
        return offset;
    }

    std::string_view _bytes;
    size_t _position = 0;
    AVIOContext* _io;
};

}  // namespace

/// Decodes the file's first stream of one codec. Naming the format and the codec keeps a downloaded file away from all
/// of FFmpeg's other readers, some of which open the files and addresses that their input names.
class Movie::Track {
public:
    ffmpeg::Frame frame{av_frame_alloc()};
    ffmpeg::Scaler scaler;

    Track(std::string_view bytes, AVCodecID codecId) : _source(bytes) {
        // Opening frees the context itself when it fails, so the owner takes it only after
        // success. Closing the file later leaves the supplied reader to its own destructor.
        AVFormatContext* file = avformat_alloc_context();
        file->pb = _source.Io();
        Check(avformat_open_input(&file, nullptr, av_find_input_format("mp4"), nullptr));
        _file.reset(file);
        for (AVStream* stream : std::span(file->streams, file->nb_streams)) {
            if (!_stream && stream->codecpar->codec_id == codecId) _stream = stream;
        }
        // Without a matching stream there is no decoder, so Rewind and Advance may be called only
        // when Stream is not null.
        if (_stream) OpenDecoder(codecId);
    }

    /// Null when the file has no such stream.
    const AVStream* Stream() const { return _stream; }

    // Timestamps count ticks of the stream's time base: 7680 ticks of 1/15360 second are 0.5
    // seconds.
    double FrameSeconds() const { return static_cast<double>(frame->best_effort_timestamp) * TickSeconds(); }

    /// Goes to the last key frame at or before a time.
    void Rewind(double seconds) {
        Check(av_seek_frame(_file.get(), _stream->index, std::llround(seconds / TickSeconds()), AVSEEK_FLAG_BACKWARD));
        // Drops frames decoded from the old place, and lets a decoder that had reached the end
        // take packets again.
        avcodec_flush_buffers(_codec.get());
    }

    /// False at the end, which leaves `frame` as it was.
    bool Advance() {
        // Receiving clears its target first, even when no frame comes out. A separate frame keeps
        // the last good one intact at the end of the stream.
        const ffmpeg::Frame next(av_frame_alloc());
        int result = 0;
        while ((result = avcodec_receive_frame(_codec.get(), next.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return false;
        Check(result);
        av_frame_unref(frame.get());
        av_frame_move_ref(frame.get(), next.get());
        return true;
    }

private:
    void OpenDecoder(AVCodecID codecId) {
        _codec.reset(avcodec_alloc_context3(avcodec_find_decoder(codecId)));
        Check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
        // Limits the memory that a picture size stated in the file can claim.
        _codec->max_pixels = gfx::Picture::MAX_SIDE * gfx::Picture::MAX_SIDE;
        Check(avcodec_open2(_codec.get(), nullptr, nullptr));
    }

    // Gives the decoder at most one packet; Advance repeats this while the decoder asks for more.
    void Feed() {
        const ffmpeg::Packet packet(av_packet_alloc());
        // A failed read counts as the end, whatever its cause. The null packet makes the decoder
        // hand out the frames it still holds back and then report the end.
        if (av_read_frame(_file.get(), packet.get()) < 0) {
            Check(avcodec_send_packet(_codec.get(), nullptr));
        } else if (packet->stream_index == _stream->index) {
            Check(avcodec_send_packet(_codec.get(), packet.get()));
        }
    }

    double TickSeconds() const { return av_q2d(_stream->time_base); }

    // Members are destroyed in reverse order, so the source must stay above the file that reads
    // through it.
    MemoryFile _source;
    std::unique_ptr<AVFormatContext, ffmpeg::FreeWith<avformat_close_input>> _file;
    AVStream* _stream = nullptr;
    ffmpeg::Codec _codec;
};

Movie::Movie(std::string bytes) : _bytes(std::move(bytes)) {
    av_log_set_level(AV_LOG_QUIET);
    // The track only views the bytes, so they must be in their member before this and stay
    // unchanged while the track lives.
    _pictures = std::make_unique<Track>(_bytes, AV_CODEC_ID_H264);
    const AVStream* stream = _pictures->Stream();
    if (!stream) throw std::runtime_error("The movie has no H.264 pictures");

    _frameCount = static_cast<int>(stream->nb_frames);
    _frameRate = av_q2d(stream->avg_frame_rate);
    // At 30 frames a second the limit is 18000 frames. A rate of 0 fails the last test and an
    // undefined one fails isfinite, so later divisions by the rate have a usable divisor.
    const bool fits = _frameCount > 0 && std::isfinite(_frameRate) && _frameCount <= _frameRate * MAX_SECONDS;
    if (!fits) throw std::runtime_error("The movie is empty or too long");
    _sound = DecodeSound();
}

Movie::~Movie() = default;

// Decodes until a frame is less than half a frame short of the wanted one, which absorbs rounding
// in timestamps. For frame 10 at 25 a second, 0.36 seconds gives 9 and goes on, while 0.40 gives
// 10 and stops. If the stream ends early, the last decoded frame is used.
const gfx::Picture& Movie::PictureAt(int frame) {
    frame = std::clamp(frame, 0, _frameCount - 1);
    if (frame == _decodedFrame) return _picture;

    // Within a second ahead, decoding on is quicker than starting over from a key frame.
    if (frame < _decodedFrame || frame > _decodedFrame + _frameRate) _pictures->Rewind(frame / _frameRate);
    while (_pictures->Advance() && _pictures->FrameSeconds() * _frameRate < frame - 0.5) continue;
    ConvertPicture();
    _decodedFrame = frame;
    return _picture;
}

void Movie::ConvertPicture() {
    const AVFrame& frame = *_pictures->frame;
    // There is no data when not a single frame could be decoded.
    if (!frame.data[0]) throw std::runtime_error("The movie's pictures are missing");
    ffmpeg::Scaler& scaler = _pictures->scaler;
    // The first frame fixes the size, and later frames are scaled to it. A width of 854 becomes
    // 864, with the image stretched over the whole row.
    if (_picture.Empty()) {
        // The converter writes whole blocks of pixels, so rows must be made of those.
        _picture = gfx::Picture(FFALIGN(frame.width, 16), frame.height);
    }
    // The call either reuses the old context or frees it, so ownership is released to it first.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), _picture.Width(), _picture.Height(),
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("The movie's pictures cannot be converted");

    // RGBA is a single plane; the other entries stay null and zero.
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(_picture.Pixels().data())};
    const int strides[4] = {_picture.Width() * static_cast<int>(sizeof(gfx::Rgba))};
    Check(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides));
}

// Uses a track of its own, so reading the sound does not move the place of the pictures.
AudioClip Movie::DecodeSound() const {
    constexpr size_t MAX_SAMPLES = size_t{MAX_SECONDS} * AudioClip::SAMPLE_RATE * AudioClip::CHANNELS;
    Track track(_bytes, AV_CODEC_ID_AAC);
    if (!track.Stream()) return {};

    const ffmpeg::Resampler resampler(swr_alloc());
    std::vector<std::int16_t> samples;
    // The limit is tested before each frame, so the result can exceed it by part of one frame.
    while (samples.size() < MAX_SAMPLES && track.Advance()) {
        const ffmpeg::Frame converted(av_frame_alloc());
        // The resampler is allocated without settings: the first conversion takes them from the
        // two frames, and also allocates the output samples.
        av_channel_layout_default(&converted->ch_layout, AudioClip::CHANNELS);
        converted->sample_rate = AudioClip::SAMPLE_RATE;
        converted->format = AV_SAMPLE_FMT_S16;
        Check(swr_convert_frame(resampler.get(), converted.get(), track.frame.get()));
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // This format interleaves the channels in one plane, and nb_samples counts them per
        // channel.
        samples.insert(samples.end(), first, first + converted->nb_samples * AudioClip::CHANNELS);
    }
    return {"movie", std::move(samples)};
}

}  // namespace tandor
