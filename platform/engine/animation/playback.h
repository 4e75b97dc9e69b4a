#pragma once

#include <optional>
#include <vector>

#include "platform/engine/animation/clip.h"
#include "platform/engine/animation/rig.h"

namespace tandor {

/// One playing of a clip, which fades in from the stance that came before it. The clip must outlive it.
class Playback {
public:
    struct Timing {
        float seconds = 0;
        bool loop = false;
        float blendSeconds = 0;
    };

    Playback(const Clip& clip, Timing timing, const Object& root, Stance previous);

    /// The first call stays at the start. Adds the markers that were passed to `due`, for the caller to call.
    void Advance(float deltaSeconds, float speed, std::vector<Callback<>>& due);

    /// Jumps to a share of the clip's length, and passes no markers.
    void Seek(float normalizedTime);

    /// Writes the clip's properties and works out its stance.
    void Sample();

    const Stance& CurrentStance() const { return _stance; }
    /// False while nothing of this clip, nor of one that it fades from, has been on show.
    bool HasStance() const { return _started || _timing.blendSeconds > 0; }
    bool IsOver() const { return !_timing.loop && _started && _time >= _timing.seconds; }

private:
    /// The time within the current round.
    float ClipTime() const;
    void CollectMarkers(std::optional<double> after, std::vector<Callback<>>& due) const;

    const Clip& _clip;
    Timing _timing;
    std::vector<Ref<Object>> _bones;  ///< One for each pose track.
    std::vector<Clip::PropertyStep> _propertySteps;
    Stance _previous;
    Stance _stance;
    double _time = 0;
    float _blendTime = 0;
    bool _started = false;
    bool _settled = false;
};

}  // namespace tandor
