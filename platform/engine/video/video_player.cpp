/*
 * Fetches a movie, opens it and copies its current picture into a texture on updates. Play only
 * sets a flag and starts the fetch if needed; OnUpdate then creates the voice, and the clock in
 * _seconds advances only while that voice exists. The shown frame is worked out from the clock.
 * Failures meet in Fail, which drops the movie so that Play can fetch again.
 */
#include "platform/engine/video/video_player.h"

#include "platform/base/time.h"
#include "platform/engine/http/http.h"
#include "platform/engine/math.h"
#include "platform/engine/video/movie.h"

namespace tandor {
namespace {

constexpr std::int64_t MAX_MOVIE_BYTES = 64'000'000;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    _playing = true;
    if (_movie && Frame() == FrameCount() - 1) SetFrame(0);
    if (!_movie && !_fetch.IsRunning()) _fetch = StartRoutine(Fetch());
}

void VideoPlayer::Pause() {
    _playing = false;
    _voice.reset();
}

void VideoPlayer::Stop() {
    Pause();
    SetFrame(0);
}

int VideoPlayer::FrameCount() const {
    return _movie ? _movie->FrameCount() : 0;
}

int VideoPlayer::Frame() const {
    // The clock can run past the end, so the result is held at the last frame. At 25 frames a
    // second, 0.5 seconds gives 12.5, which rounds to 13.
    return _movie ? static_cast<int>(std::min(std::round(_seconds * _movie->FrameRate()), FrameCount() - 1.0)) : 0;
}

void VideoPlayer::SetFrame(int frame) {
    if (!_movie) return;
    _seconds = std::clamp(frame, 0, FrameCount() - 1) / _movie->FrameRate();
    // The voice still sounds from the old place; dropping it makes the next update start one at
    // the new time if playing.
    _voice.reset();
}

void VideoPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) _voice->SetLevel({.gain = _volume});
}

void VideoPlayer::OnUpdate() {
    if (!_movie) return;
    if (_voice) {
        _seconds += Time::RealDelta();
    } else if (_playing) {
        _voice.emplace(_movie->Sound(), AudioLevel{.gain = _volume}, false, _seconds);
    }
    if (Frame() == FrameCount() - 1) Pause();
    if (Frame() != _shownFrame) ShowFrame();
}

Routine VideoPlayer::Fetch() try {
    HttpResponse response = co_await Http::Send({.url = url, .maxReplyBytes = MAX_MOVIE_BYTES});
    if (response.Succeeded()) {
        Open(std::move(response.body));
    } else {
        Fail(response.error);
    }
} catch (const std::invalid_argument& error) {
    Fail(error.what());
}

void VideoPlayer::Open(std::string bytes) try {
    _movie = std::make_unique<Movie>(std::move(bytes));
    _texture = gfx::Texture(_movie->PictureAt(0));
    _shownFrame = 0;
    Prepared.Raise();
} catch (const std::runtime_error& error) {
    Fail(error.what());
}

void VideoPlayer::ShowFrame() try {
    _shownFrame = Frame();
    _texture.Update(0, 0, _movie->PictureAt(_shownFrame));
} catch (const std::runtime_error& error) {
    Fail(error.what());
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Error("The video {0} cannot be played: {1}", url, reason);
    // Stop must come before the movie goes, because SetFrame does nothing without one and the
    // clock would keep its old time.
    Stop();
    _movie.reset();
}

}  // namespace tandor
