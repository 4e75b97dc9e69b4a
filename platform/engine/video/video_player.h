#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/audio/voice.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/render/texture.h"

namespace tandor {

class Movie;

/// Plays a short movie from the web into a texture, in real time. It stops at the end and when its object goes off.
/// A movie that cannot be fetched or read is logged, and the next `Play` tries again.
class VideoPlayer : public Component {
public:
    /// Read by the first `Play`, which fetches the whole file.
    std::string url;

    /// Raised when the first picture is in `Texture`.
    Event<> Prepared;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Goes on from the current frame, or starts over from the last.
    void Play();
    void Pause();
    /// Pauses and goes back to the start.
    void Stop();

    /// True from `Play` on, also while the movie is still on its way.
    bool IsPlaying() const { return _playing; }

    /// 0 until the movie has arrived.
    int FrameCount() const;
    int Frame() const;
    void SetFrame(int frame);

    /// From 0 to 1. The sound passes through no `AudioGroup`.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Set anew before each `Prepared`, and kept up to date with the current picture.
    const gfx::Texture& Texture() const { return _texture; }

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    Routine Fetch();
    void Open(std::string bytes);
    void ShowFrame();
    void Fail(const std::string& reason);

    RoutineHandle _fetch;
    std::unique_ptr<Movie> _movie;
    gfx::Texture _texture;
    std::optional<Voice> _voice;
    double _seconds = 0;
    int _shownFrame = -1;
    float _volume = 1;
    bool _playing = false;
};

}  // namespace tandor
