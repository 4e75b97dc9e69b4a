/*
 * Plays one clip over time: `Advance` moves the clock and gathers due markers, while `Sample`
 * turns the clock into a stance and property writes. Two clocks run side by side, one for the
 * clip, which `speed` scales, and one for the blend, which it does not. Once the clip is over and
 * fully blended in, sampling stops until a seek.
 */
#include "platform/engine/animation/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tandor {

// `_previous` is declared before `_stance`, so it takes its copy before the parameter is moved
// from. Until the first `Sample`, the current stance is the previous one.
Playback::Playback(const Clip& clip, Timing timing, const Object& root, Stance previous)
    : _clip(clip), _timing(timing), _previous(previous), _stance(std::move(previous)) {
    // Each track gets an entry, even an empty one, because `Sample` pairs bones and tracks by
    // index.
    for (const Clip::PoseTrack& track : clip._poseTracks) _bones.push_back(track.bone.FindIn(root));
    for (const auto& begin : clip._propertyTracks) {
        if (Clip::PropertyStep step = begin()) _propertySteps.push_back(std::move(step));
    }
}

void Playback::Advance(float deltaSeconds, float speed, std::vector<Callback<>>& due) {
    // With no earlier time to compare against, markers at 0 are due as well.
    if (!std::exchange(_started, true)) return CollectMarkers(std::nullopt, due);

    _blendTime += deltaSeconds;
    CollectMarkers(std::exchange(_time, _time + deltaSeconds * speed), due);
}

void Playback::Seek(float normalizedTime) {
    _time = std::max(normalizedTime * _timing.seconds, 0.0f);
    _started = true;
    _settled = false;
}

void Playback::Sample() {
    // A clip that has ended lets go of its properties, so that other code can change them.
    if (_settled) return;
    const float weight =
        Eased(Ease::InOutSine, _blendTime < _timing.blendSeconds ? _blendTime / _timing.blendSeconds : 1);
    // Set before the writing below, so the end of the clip is still written once at full weight.
    _settled = IsOver() && weight == 1;

    Stance own;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i]) _clip._poseTracks[i].apply(own[_bones[i]], ClipTime());
    }
    if (weight < 1) {
        // Sums up from rest, so a bone listed in one stance only fades too: an old offset of 10 at
        // weight 0.25 gives 7.5.
        _stance = {};
        _stance.Add(_previous, 1 - weight);
        _stance.Add(own, weight);
    } else {
        _stance = std::move(own);
    }
    for (const Clip::PropertyStep& step : _propertySteps) step(ClipTime(), weight);
}

float Playback::ClipTime() const {
    if (!_timing.loop) return std::min(static_cast<float>(_time), _timing.seconds);
    return static_cast<float>(_timing.seconds > 0 ? std::fmod(_time, _timing.seconds) : _time);
}

void Playback::CollectMarkers(std::optional<double> after, std::vector<Callback<>>& due) const {
    const bool hasRounds = _timing.loop && _timing.seconds > 0;
    // A looping clip without a length has no rounds, so its markers keep their own times and pass
    // once.
    const double length = _timing.loop && !hasRounds ? INFINITY : _timing.seconds;
    double roundStart = hasRounds ? std::floor(after.value_or(0) / length) * length : 0;
    do {
        for (const Clip::Marker& marker : _clip._markers) {
            const double time = roundStart + std::min<double>(marker.seconds, length);
            // `after` is excluded and `_time` included, so no marker passes twice. In a 2 s loop
            // going from 1.5 to 4.5, a marker at 1 is tried at 1, 3 and 5, and is due once, at 3.
            if (time > after && time <= _time) due.push_back(marker.call);
        }
        roundStart += length;
    } while (hasRounds && roundStart <= _time);
}

}  // namespace tandor
