/*
 * Mixes a score in stages: notes are rendered and summed into dry, echo and reverb buses, the
 * effects turn these into one signal, and a gain with a limiter sets the loudness. Loops and
 * single pieces differ throughout: in a loop, notes and echoes that pass the end go on at the
 * start, while a single piece is cut at its length and faded out.
 */
#include "tools/synth/mixdown.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "tools/synth/effects.h"
#include "tools/synth/layer_renderer.h"

namespace tandor::synth {
namespace {

constexpr float LIMITER_KNEE = 0.6f;
constexpr float LIMITER_CEILING = 0.89f;
// At this peak the limiter gives about 0.88, just under its ceiling, so the bound limits how hard
// it is ever driven.
constexpr float LOUDEST_PEAK_BEFORE_LIMITER = 1.2f;

/// What the notes add up to at one instant, before the effects.
struct Buses {
    Sample dry;
    Sample echo;
    Sample reverb;
};

/// How far the ducked layers give way at each sample of a beat.
std::vector<float> DuckCurve(double tempo) {
    std::vector<float> curve(SampleCount(60 / tempo));
    for (size_t i = 0; i < curve.size(); ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(curve.size());
        const float recovery = std::max(1 - phase / 0.6f, 0.f);
        // 1 means fully ducked. The curve rises over the first 1.5% of the beat, which avoids a
        // click, and is back at 0 after 60%; halfway there, at phase 0.3, it is 0.25.
        curve[i] = std::min(phase / 0.015f, 1.f) * recovery * recovery;
    }
    return curve;
}

std::vector<Buses> PlaceNotes(const Score& score) {
    std::vector<Buses> buses(SampleCount(score.seconds));
    const std::vector<float> duck = DuckCurve(score.tempo);
    const double beatsPerSample = score.tempo / 60 / SAMPLE_RATE;

    // Music repeats a few dozen notes thousands of times.
    std::map<std::tuple<const Layer*, float, float>, Signal> rendered;
    for (const Note& note : score.notes) {
        for (const Layer& layer : *note.voice) {
            const float pitch = layer.pitch > 0 ? layer.pitch : note.pitch;
            const float held = layer.hold > 0 ? layer.hold : static_cast<float>(note.length);
            // The layer's address is part of the key, so notes that share a voice share the sound.
            // An empty signal means that it has not been rendered yet.
            Signal& signal = rendered[{&layer, pitch, held}];
            if (signal.empty()) signal = RenderLayer(layer, pitch, held);

            size_t position = SampleCount(note.start);
            // Each sample is copied, because gain and ducking differ between notes and must not
            // alter the stored sound.
            for (Sample sample : signal) {
                if (position >= buses.size() && !score.loops) break;
                if (position >= buses.size()) position %= buses.size();
                // The beat follows from the position in the piece, after wrapping, and not from
                // the age of the note, so all ducked layers give way together.
                const double beats = static_cast<double>(position) * beatsPerSample;
                const double phase = beats - static_cast<double>(static_cast<size_t>(beats));
                const float ducked = layer.duck * duck[static_cast<size_t>(phase * static_cast<double>(duck.size()))];
                sample = sample * (note.gain * (1 - ducked));

                Buses& bus = buses[position++];
                bus.dry += sample;
                bus.echo += sample * layer.echo;
                bus.reverb += sample * layer.reverb;
            }
        }
    }
    return buses;
}

Signal ApplyEffects(const std::vector<Buses>& buses, const Score& score) {
    // An offset far below hearing, which keeps dying tails out of the processor's slow denormal range.
    constexpr Sample FLOOR{1e-15f, 1e-15f};
    // Three quarters of a beat: 0.375 seconds at a tempo of 120.
    Echo echo(0.75 * 60 / score.tempo);
    Reverb reverb;
    Filter rumbleCut(28);

    // A loop is played twice, so that it starts with the echoes of its own end.
    Signal signal(buses.size());
    // The effects keep their state between passes, and the second pass overwrites what the first
    // one wrote.
    for (int pass = 0; pass < (score.loops ? 2 : 1); ++pass) {
        for (size_t i = 0; i < buses.size(); ++i) {
            const Sample wet = echo.Process(buses[i].echo + FLOOR) + reverb.Process(buses[i].reverb + FLOOR);
            signal[i] = rumbleCut.Process(buses[i].dry + wet + FLOOR).high;
        }
    }
    return signal;
}

/// The level of the loudest fifth of a second, without the deep bass that the ear hardly counts.
float LoudestLevel(const Signal& signal) {
    const float smoothing = 1 / static_cast<float>(SampleCount(0.2));
    Filter weighting(100, 0.5f);
    float power = 0;
    float loudest = 0;
    for (const Sample sample : signal) {
        const Sample heard = weighting.Process(sample).high;
        // A running mean of the power of both channels, which forgets old samples at the pace set
        // by `smoothing`. The square root at the end turns power back into a level.
        power += smoothing * ((heard.left * heard.left + heard.right * heard.right) / 2 - power);
        loudest = std::max(loudest, power);
    }
    return std::sqrt(loudest);
}

float Limit(float value) {
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float excess = std::abs(value) - LIMITER_KNEE;
    // The curve leaves the knee with a slope of 1, so there is no kink, and flattens towards the
    // ceiling without passing it.
    return excess > 0 ? std::copysign(LIMITER_KNEE + ROOM * std::tanh(excess / ROOM), value) : value;
}

void SetLoudness(Signal& signal, const Score& score) {
    float peak = 0;
    for (const Sample sample : signal) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    const float level = LoudestLevel(signal);
    // Written as a negation so that a level that is not a number is caught too. Past this point
    // the peak is above 0 and can be divided by.
    if (!(level > 1e-6f)) throw std::runtime_error(score.id + " is silent");

    // With a loudness of -20, a level of 0.05 and a peak of 0.5, the gains are 2 and 2.4, and the
    // smaller wins. A piece with high peaks thus ends up quieter than asked.
    const float gain = std::min(std::pow(10.f, score.loudness / 20) / level, LOUDEST_PEAK_BEFORE_LIMITER / peak);
    for (Sample& sample : signal) sample = {Limit(sample.left * gain), Limit(sample.right * gain)};
}

void FadeLastFifth(Signal& signal) {
    const size_t length = signal.size() / 5;
    for (size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the very last sample is multiplied by 0.
        Sample& sample = signal[signal.size() - 1 - i];
        sample = sample * (static_cast<float>(i) / static_cast<float>(length));
    }
}

}  // namespace

Signal MixDown(const Score& score) {
    // Without this check a loop with no samples would divide by zero when its notes wrap around.
    if (score.seconds <= 0) throw std::runtime_error(score.id + " has no length");
    Signal signal = ApplyEffects(PlaceNotes(score), score);
    SetLoudness(signal, score);
    // The fade comes after the loudness is set, so it does not affect the measurement. In a loop
    // it would leave a gap at the seam.
    if (!score.loops) FadeLastFifth(signal);
    return signal;
}

}  // namespace tandor::synth
