#pragma once

#include <array>

#include "tools/synth/stereo.h"

namespace tandor::synth {

/// A ring of samples that gives back what was written its length ago.
class DelayLine {
public:
    explicit DelayLine(double seconds) : _samples(SampleCount(seconds)) {}

    float Read() const { return _samples[_position]; }

    void Write(float sample) {
        _samples[_position] = sample;
        if (++_position == _samples.size()) _position = 0;
    }

private:
    std::vector<float> _samples;
    size_t _position = 0;
};

/// Repeats that bounce from left to right and grow duller.
class Echo {
public:
    explicit Echo(double seconds) : _left(seconds), _right(seconds) {}

    Sample Process(Sample input) {
        constexpr float FEEDBACK = 0.45f;
        const Sample output = _dull.Process({_left.Read(), _right.Read()}).low;
        _left.Write((input.left + input.right) / 2 + output.right * FEEDBACK);
        _right.Write(output.left * FEEDBACK * 1.5f);
        return output;
    }

private:
    DelayLine _left;
    DelayLine _right;
    Filter _dull{3500};
};

/// A hall that rings for about two seconds: eight delays that each feed all the others.
class Reverb {
public:
    Sample Process(Sample input) {
        constexpr float FEEDBACK = 0.84f;
        constexpr float BRIGHTNESS = 0.6f;
        input = _lowCut.Process(input).high;

        float sum = 0;
        for (size_t i = 0; i < LINES; ++i) sum += _damped[i] += BRIGHTNESS * (_lines[i].Read() - _damped[i]);
        for (size_t i = 0; i < LINES; ++i) {
            const float reflected = _damped[(i + 3) % LINES] - sum * 2 / LINES;
            _lines[i].Write((i % 2 ? input.right : input.left) + reflected * FEEDBACK);
        }
        const auto& taps = _damped;
        return Sample{taps[0] - taps[2] + taps[5] - taps[7], taps[1] - taps[3] + taps[4] - taps[6]} * 0.35f;
    }

private:
    static constexpr size_t LINES = 8;

    std::array<DelayLine, LINES> _lines{DelayLine(0.0233), DelayLine(0.0297), DelayLine(0.0371), DelayLine(0.0437),
                                        DelayLine(0.0533), DelayLine(0.0619), DelayLine(0.0731), DelayLine(0.0839)};
    std::array<float, LINES> _damped{};
    Filter _lowCut{220};
};

}  // namespace tandor::synth
