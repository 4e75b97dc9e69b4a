/*
 * Holds the sample type, the sample rate and a filter that is fed one sample at a time and carries
 * its state between calls.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace tandor::synth {

constexpr int SAMPLE_RATE = 44100;
constexpr float TAU = 2 * std::numbers::pi_v<float>;

/// One instant of stereo sound; full scale is 1.
struct Sample {
    float left = 0;
    float right = 0;

    Sample operator+(Sample other) const { return {left + other.left, right + other.right}; }
    Sample operator-(Sample other) const { return {left - other.left, right - other.right}; }
    Sample operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(Sample other) { *this = *this + other; }
};

using Signal = std::vector<Sample>;

// Rounds, because a product just below a whole number would otherwise lose a sample.
inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

/// A resonant two-pole filter that stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        Sample low;
        Sample band;
        Sample high;
    };

    explicit Filter(float cutoffHertz, float resonance = 0.707f) : _damping(1 / resonance) { Tune(cutoffHertz); }

    void Tune(float cutoffHertz) {
        // The cap keeps the cut-off below half the sample rate, where the tangent would run off to
        // infinity.
        _step = std::tan(TAU / 2 * std::fmin(cutoffHertz, 18000.f) / SAMPLE_RATE);
        _scale = 1 / (1 + _step * (_step + _damping));
    }

    Bands Process(Sample input) {
        // Solves the feedback for the present sample instead of using the last output, which keeps
        // a moving cut-off stable.
        const Sample high = (input - _band * (_step + _damping) - _low) * _scale;
        const Sample band = high * _step + _band;
        const Sample low = band * _step + _low;
        _band = band + high * _step;
        _low = low + band * _step;
        // With the band scaled by the damping, the three outputs add up to the input.
        return {low, band * _damping, high};
    }

private:
    float _damping;
    float _step = 0;
    float _scale = 0;
    Sample _band;
    Sample _low;
};

}  // namespace tandor::synth
