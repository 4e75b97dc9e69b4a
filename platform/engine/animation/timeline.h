#pragma once

#include "platform/engine/animation/animator.h"

namespace tandor {

/// A scripted scene: one long clip, whose markers and spans cue the cameras, the sound and the game.
class Timeline : public Component {
public:
    /// Raised after the last marker, and not when the timeline is stopped.
    Event<> Ended;

    explicit Timeline(float seconds) : _seconds(seconds) {}

    Clip& Script() { return *_script; }

    /// Starts from the beginning. Deactivating the object stops it.
    void Play() { _animator->Play(STATE); }
    void Stop() { _animator->Stop(); }
    bool IsPlaying() const { return !_animator->CurrentState().empty(); }

protected:
    void OnAttach() override;

private:
    static constexpr const char* STATE = "Timeline";

    void Finish();

    float _seconds;
    Ref<Animator> _animator;
    Clip* _script = nullptr;
};

}  // namespace tandor
