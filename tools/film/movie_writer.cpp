/*
 * Encodes raw pictures and samples and muxes them into one file. The constructor opens both tracks
 * and writes the header, so that pictures and sound can be added at once. Each track reuses one
 * frame, whose pts counts pictures or samples, and passes it to Encode, which moves finished
 * packets to the file. Finish must come last, after all pictures and sound.
 */
#include "tools/film/movie_writer.h"

#include <algorithm>

#include "tools/film/storyboard.h"
#include "tools/synth/stereo.h"

namespace tandor::film {
namespace {

using ffmpeg::Check;

ffmpeg::Codec NewEncoder(const std::string& name) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(name.c_str());
    if (!encoder) throw std::runtime_error("FFmpeg has no encoder " + name);
    // Allocated for this encoder, so that its private options can be set before it is opened.
    return ffmpeg::Codec(avcodec_alloc_context3(encoder));
}

}  // namespace

MovieWriter::MovieWriter(const std::string& path)
    : _scaler(sws_getContext(WIDTH, HEIGHT, AV_PIX_FMT_RGB32, WIDTH, HEIGHT, AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR,
                             nullptr, nullptr, nullptr)) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()));
    // Owned from here on, so a later failure still frees the context.
    _file.reset(file);
    OpenPictureTrack();
    OpenSoundTrack();
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    // The header describes the streams, so both tracks have to be open by now.
    Check(avformat_write_header(file, nullptr));
}

void MovieWriter::OpenPictureTrack() {
    _pictures.codec = NewEncoder("libx264");
    AVCodecContext& codec = *_pictures.codec;
    AVFrame& frame = *_pictures.frame;
    frame.width = codec.width = WIDTH;
    frame.height = codec.height = HEIGHT;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // One unit of time is one picture, which is why AddPicture raises pts by 1.
    codec.time_base = {1, FRAME_RATE};
    codec.framerate = {FRAME_RATE, 1};
    // A key frame every second keeps scrubbing quick.
    codec.gop_size = FRAME_RATE;
    Check(av_opt_set(codec.priv_data, "preset", "ultrafast", 0));
    Check(av_opt_set(codec.priv_data, "crf", "22", 0));
    Open(_pictures);
}

void MovieWriter::OpenSoundTrack() {
    _sound.codec = NewEncoder("aac");
    AVCodecContext& codec = *_sound.codec;
    AVFrame& frame = *_sound.frame;
    av_channel_layout_default(&codec.ch_layout, 1);
    av_channel_layout_default(&frame.ch_layout, 1);
    frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    // An AAC frame holds 1024 samples for each channel.
    frame.nb_samples = 1024;
    codec.sample_rate = synth::SAMPLE_RATE;
    codec.time_base = {1, synth::SAMPLE_RATE};
    codec.bit_rate = 112'000;
    Check(av_opt_set(codec.priv_data, "aac_coder", "fast", 0));
    Open(_sound);
}

void MovieWriter::Open(Track& track) {
    // MP4 keeps the codec's parameters in the file header, not in the stream. The flag works only
    // if set before the codec is opened.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(track.codec.get(), nullptr, nullptr));
    track.stream = avformat_new_stream(_file.get(), nullptr);
    // Only a wish: writing the header may choose another time base, so Encode converts.
    track.stream->time_base = track.codec->time_base;
    // Copied after opening, when the encoder has filled in its extra data.
    Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()));
    Check(av_frame_get_buffer(track.frame.get(), 0));
    track.frame->pts = 0;
}

void MovieWriter::AddPicture(const void* pixels) {
    AVFrame* frame = _pictures.frame.get();
    const uint8_t* const planes[4] = {static_cast<const uint8_t*>(pixels)};
    const int strides[4] = {WIDTH * 4};
    // The encoder may still hold the last picture's buffer; in that case the frame gets a new one.
    Check(av_frame_make_writable(frame));
    sws_scale(_scaler.get(), planes, strides, 0, HEIGHT, frame->data, frame->linesize);
    Encode(_pictures, frame);
    ++frame->pts;
}

// Takes whole frames only: of 2500 samples 2048 are encoded and the last 452 are left out.
void MovieWriter::AddSound(std::span<const float> samples) {
    AVFrame* frame = _sound.frame.get();
    const auto size = static_cast<size_t>(frame->nb_samples);
    for (; samples.size() >= size; samples = samples.subspan(size)) {
        Check(av_frame_make_writable(frame));
        std::copy_n(samples.data(), size, reinterpret_cast<float*>(frame->data[0]));
        Encode(_sound, frame);
        frame->pts += frame->nb_samples;
    }
}

void MovieWriter::Finish() {
    // A null frame tells the encoder to hand out the packets that it still holds back.
    Encode(_pictures, nullptr);
    Encode(_sound, nullptr);
    Check(av_write_trailer(_file.get()));
    Check(avio_closep(&_file->pb));
}

void MovieWriter::Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame));
    const ffmpeg::Packet packet(av_packet_alloc());
    // One frame may give no packet or several. The loop ends once the encoder wants more input or
    // is drained.
    while (avcodec_receive_packet(track.codec.get(), packet.get()) == 0) {
        // Set before the conversion, while 1 still means one unit of the codec's time base.
        if (packet->duration == 0) packet->duration = 1;
        // From a base of 1/25 to one of 1/12800, for example, a pts of 3 becomes 1536.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // Takes over the packet's data and leaves it blank, ready for the next round.
        Check(av_interleaved_write_frame(_file.get(), packet.get()));
    }
}

}  // namespace tandor::film
