/*
 * Computes a note sample by sample: oscillators feed the tone filter, then the drive, the low cut,
 * and finally envelope and pan. Oscillators and filters carry state from one sample to the next,
 * so samples must be made in order. The layer's attack, release, decay, bendTime and sweepTime are
 * used as divisors and must not be zero.
 */
#include "tools/synth/layer_renderer.h"

#include <algorithm>
#include <cstdint>

namespace tandor::synth {
namespace {

/// Pitch and cut-off move this many samples at a time, which is too fine to hear and saves most of the work.
constexpr size_t CONTROL_INTERVAL = 8;

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float JumpCorrection(float phase, float step) {
    // With a step of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25, so the saw passes
    // through 0.65 and -0.65 there instead of 0.9 and -0.9.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

/// A source of one wave shape.
class Oscillator {
public:
    Oscillator(const Layer& layer, double phase, uint32_t seed) : _layer(layer), _cycles(phase), _noise(seed) {}

    float Next(float hertz, float fmDepth) {
        // The cap keeps the pitch below half the sample rate, and keeps the two corrected zones
        // around a jump from overlapping.
        const float step = std::min(hertz / SAMPLE_RATE, 0.45f);
        _cycles += step;
        // Modulation shifts only the phase that is read, not the running count, so it cannot make
        // the pitch drift.
        const float phase = Fraction(_cycles + Modulation(fmDepth));
        switch (_layer.wave) {
            case Wave::Sine: return std::sin(TAU * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // Two saws half a cycle apart leave a square: at phase 0.25 this is -0.5 - 0.5 = -1,
            // at 0.75 it is 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
            case Wave::Noise: return Noise();
        }
        return 0;
    }

private:
    static float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

    float Modulation(float depth) const {
        // The depth is in radians, hence the division. The running count is multiplied before its
        // fraction is taken, so a ratio such as 1.5 does not jump at the end of each cycle.
        return depth > 0 ? depth / TAU * std::sin(TAU * Fraction(_cycles * _layer.fmRatio)) : 0;
    }

    float Noise() {
        // Unsigned arithmetic wraps around by definition, and the signed reading of the result
        // spans about -1 to 1 after the division.
        _noise = _noise * 1664525 + 1013904223;
        return static_cast<float>(static_cast<int32_t>(_noise)) / 0x1p31f;
    }

    const Layer& _layer;
    double _cycles;
    uint32_t _noise;
};

float Semitones(const Layer& layer, float time, float progress) {
    // A bend of -12 starts an octave low and is still about 4.4 semitones low after bendTime; a
    // slide is complete only at the end of the release.
    return layer.transpose + layer.slide * progress + layer.bend * std::exp(-time / layer.bendTime) +
           layer.vibrato * std::sin(TAU * layer.rate * time);
}

float Cutoff(const Layer& layer, float time) {
    // The sweep counts in octaves, so 2 starts at four times the cut-off and sinks towards it.
    return std::max(layer.lowpass, layer.bandpass) * std::exp2(layer.sweep * std::exp(-time / layer.sweepTime));
}

/// Attack and release are straight lines, so that a note as long as its loop fades into its own start without a dip.
float Envelope(const Layer& layer, float time, float heldSeconds, float decayed) {
    const float attack = std::min(time / layer.attack, 1.f);
    const float release = std::clamp(1 - (time - heldSeconds) / layer.release, 0.f, 1.f);
    const float waver = layer.tremolo > 0 ? layer.tremolo * (1 - std::cos(TAU * layer.rate * time)) / 2 : 0;
    // The level falls from 1 to the sustain level as `decayed` goes from 1 to 0. The waver starts
    // at 0 and only ever lowers it.
    return attack * release * std::lerp(layer.sustain, 1.f, decayed) * (1 - waver);
}

}  // namespace

Signal RenderLayer(const Layer& layer, float pitchHertz, float heldSeconds) {
    Signal signal(SampleCount(heldSeconds + layer.release));
    // Different starting phases and seeds keep the three sources from running in step, which
    // matters most for noise, where the pitch has no effect.
    Oscillator centre(layer, 0, 1), left(layer, 0.31, 0x9E3779B9), right(layer, 0.67, 0x7F4A7C15);
    Filter tone(Cutoff(layer, 0), layer.resonance), lowCut(layer.highpass);
    // Detune is in hundredths of a semitone: 1200 would be a ratio of 2. One side is lowered and
    // the other raised by the same ratio, so the pitch stays centred.
    const float spread = std::exp2(layer.detune / 1200);
    const Sample balance{std::min(1 - layer.pan, 1.f), std::min(1 + layer.pan, 1.f)};

    float hertz = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        if (i % CONTROL_INTERVAL == 0) {
            hertz = pitchHertz * std::exp2(Semitones(layer, time, time / (heldSeconds + layer.release)) / 12);
            tone.Tune(Cutoff(layer, time));
        }
        const float decayed = std::exp(-std::min(time / layer.decay, 20.f));
        const float fmDepth = layer.fm * decayed;

        const float middle = centre.Next(hertz, fmDepth);
        Sample sample{middle, middle};
        if (layer.detune > 0) {
            // Each channel now holds two waves, which together are about 1.4 times as strong; 0.7
            // makes up for that.
            sample = (sample + Sample{left.Next(hertz / spread, fmDepth), right.Next(hertz * spread, fmDepth)}) * 0.7f;
        }
        if (layer.lowpass > 0)
            sample = tone.Process(sample).low;
        else if (layer.bandpass > 0)
            sample = tone.Process(sample).band;
        if (layer.drive > 0) sample = {std::tanh(sample.left * layer.drive), std::tanh(sample.right * layer.drive)};
        if (layer.highpass > 0) sample = lowCut.Process(sample).high;

        // The envelope comes after the drive, so the amount of distortion does not change as the
        // note fades.
        const float level = layer.gain * Envelope(layer, time, heldSeconds, decayed);
        signal[i] = Sample{sample.left * balance.left, sample.right * balance.right} * level;
    }
    return signal;
}

}  // namespace tandor::synth
