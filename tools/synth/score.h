#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tandor::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope, filters and sends. Times are in seconds and pitches in hertz.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    float pan = 0;  ///< From -1 (left) to 1 (right).

    float pitch = 0;      ///< When set, the layer ignores the note that is played.
    float transpose = 0;  ///< Semitones.
    float detune = 0;     ///< Cents; when set, three oscillators are spread from left to right.
    float slide = 0;      ///< Semitones travelled evenly over the note and its release.
    float bend = 0;       ///< Semitones above the note at its start, fading over `bendTime`.
    float bendTime = 0.03f;
    float vibrato = 0;  ///< Semitones.
    float tremolo = 0;  ///< Share of the volume that wavers.
    float rate = 5.5f;  ///< Hertz of vibrato and tremolo.
    float fm = 0;       ///< Depth of phase modulation in radians, fading over `decay`: bells and metal.
    float fmRatio = 2;

    float attack = 0.002f;
    float decay = 0.2f;  ///< Time constant of the fall towards `sustain`.
    float sustain = 1;
    float release = 0.03f;
    float hold = 0;  ///< When set, the layer ignores the length of the note.

    float lowpass = 0;
    float bandpass = 0;
    float highpass = 0;
    float resonance = 0.707f;
    float sweep = 0;  ///< Octaves above the low or band cut-off at the start, fading over `sweepTime`.
    float sweepTime = 0.15f;
    float drive = 0;

    float echo = 0;
    float reverb = 0;
    float duck = 0;  ///< Share of the volume that gives way to the kick drum on every beat.
};

/// Layers that sound together.
using Voice = std::vector<Layer>;

/// A voice played once.
struct Note {
    std::shared_ptr<const Voice> voice;
    double start = 0;
    double length = 0;
    float pitch = 440;
    float gain = 1;
};

/// Everything that makes one clip.
struct Score {
    std::string id;
    double seconds = 0;
    double tempo = 120;    ///< Beats a minute; a bar has four beats and sixteen steps.
    float loudness = -18;  ///< Decibels below full scale of the loudest moment.
    bool loops = false;    ///< What rings past the end is heard at the start.
    std::vector<Note> notes;
};

}  // namespace tandor::synth
