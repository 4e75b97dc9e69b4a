/*
 * Turns lines of a text notation into scores made of timed notes. Voices, chord progressions and
 * patterns are stored under their names, and sections and runs look them up and expand them at
 * once into notes of the score begun last. A name must therefore be defined before the line that
 * uses it. One reader keeps these tables across the whole list of files, while the start of the
 * next section goes back to zero with each new score.
 */
#include "tools/synth/score_reader.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/script/script.h"

namespace tandor::synth {
namespace {

using script::Line;
using Words = std::vector<std::string>;

constexpr int STEPS_PER_BAR = 16;
constexpr float SOFT_HIT_GAIN = 0.45f;

// Pairs a word of the notation with the field it sets. ReadLayer walks this table, so a new float
// in Layer cannot be set from a file until it has a row here. The pitch is read apart because it
// may also be a note name.
constexpr std::pair<const char*, float Layer::*> LAYER_FIELDS[] = {
    {"gain", &Layer::gain},
    {"pan", &Layer::pan},
    {"transpose", &Layer::transpose},
    {"detune", &Layer::detune},
    {"slide", &Layer::slide},
    {"bend", &Layer::bend},
    {"bendTime", &Layer::bendTime},
    {"vibrato", &Layer::vibrato},
    {"tremolo", &Layer::tremolo},
    {"rate", &Layer::rate},
    {"fm", &Layer::fm},
    {"fmRatio", &Layer::fmRatio},
    {"attack", &Layer::attack},
    {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},
    {"release", &Layer::release},
    {"hold", &Layer::hold},
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
    {"resonance", &Layer::resonance},
    {"sweep", &Layer::sweep},
    {"sweepTime", &Layer::sweepTime},
    {"drive", &Layer::drive},
    {"echo", &Layer::echo},
    {"reverb", &Layer::reverb},
    {"duck", &Layer::duck},
};

const std::map<std::string, Wave> WAVES = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},
};

template <typename T>
const T& Find(const std::map<std::string, T>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("\"" + name + "\" is not defined");
    return found->second;
}

/// The hertz of a note name such as A4, F#2 or Bb3.
float NotePitch(const std::string& name) {
    // The index in this string is the number of semitones above C, and the spaces hold the places
    // of the black keys: C is 0, F is 5, A is 9.
    const size_t letter = std::string_view("C D EF G A B").find(name.at(0));
    if (letter == std::string_view::npos || name.size() < 2) throw std::runtime_error("\"" + name + "\" is no note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const float octave = script::ToNumber(name.substr(accidental ? 2 : 1));
    // Octaves are counted from A4. F#2 gives 2 - 4 + (5 + 1 - 9) / 12 = -2.25, which is about 92.5
    // hertz.
    return 440 * std::exp2(octave - 4 + (static_cast<float>(letter) + accidental - 9) / 12);
}

/// The pitch of a note name, or of a tone of the chord counted from 1; each apostrophe raises it an octave.
float TonePitch(const std::string& tone, const Words& chord) {
    // Each call strips one apostrophe, so 3'' on the chord C4+E4+G4 is four times the pitch of G4.
    if (tone.ends_with('\'')) return 2 * TonePitch(tone.substr(0, tone.size() - 1), chord);
    if (tone == "x" || tone == "o") return Note{}.pitch;
    if (!std::isdigit(tone.at(0))) return NotePitch(tone);
    const auto index = static_cast<size_t>(script::ToNumber(tone));
    if (index < 1 || index > chord.size()) throw std::runtime_error("the chord has no tone " + tone);
    return NotePitch(chord[index - 1]);
}

Layer ReadLayer(const std::string& wave, Line& line) {
    Layer layer{.wave = Find(WAVES, wave)};
    // The field's present value is passed along as the fallback, so the defaults need to stand
    // only in Layer.
    for (const auto& [name, field] : LAYER_FIELDS) layer.*field = line.Number(name, layer.*field);
    const std::string pitch = line.Text("pitch", "0");
    // A leading digit means hertz. The fallback "0" leaves the pitch unset, and the layer then
    // follows the note.
    layer.pitch = std::isdigit(pitch.at(0)) ? script::ToNumber(pitch) : NotePitch(pitch);
    return layer;
}

/// A row of evenly spaced cells for one voice, each a note, a rest or the note before it held on.
struct Pattern {
    std::shared_ptr<const Voice> voice;
    float stepsPerCell = 1;
    float gain = 1;
    Words cells;

    // Counts the cell itself and the "-" cells right after it: the first cell of "A4 - - C5" lasts
    // 3. The count stops at the end of the row, so a note is not held into the next round of the
    // pattern.
    size_t CellsHeldFrom(size_t index) const {
        size_t count = 1;
        while (index + count < cells.size() && cells[index + count] == "-") ++count;
        return count;
    }
};

/// Turns lines into scores, remembering the voices, chords and patterns that they define.
class ScoreReader {
public:
    std::vector<Score> scores;

    void Read(Line& line) {
        const std::string& command = line.Word(0);
        if (command == "voice") return AddToVoice(line);
        if (command == "chords") return DefineChords(line);
        if (command == "pattern") return DefinePattern(line);
        if (command == "clip" || command == "loop") return BeginScore(line);
        if (command == "section") return AddSection(line);
        if (command == "play") return AddRun(line);
        // Any other first word is taken for the name of a wave, so a mistyped command ends in the
        // error thrown by Find.
        AddTone(line);
    }

private:
    void AddToVoice(Line& line) {
        auto& voice = _voices[line.Word(1)];
        // Further lines with the same name add layers to the same object. Patterns and notes point
        // to that object too, so a layer added after them sounds in them as well.
        if (!voice) voice = std::make_shared<Voice>();
        voice->push_back(ReadLayer(line.Word(2), line));
    }

    void DefineChords(const Line& line) {
        auto& progression = _progressions[line.Word(1)] = {};
        for (const auto& chord : line.WordsFrom(2)) progression.push_back(script::Split(chord, '+'));
    }

    void DefinePattern(Line& line) {
        _patterns[line.Word(1)] = {Find(_voices, line.Word(2)), line.Number("steps", 1), line.Number("gain", 1),
                                   line.WordsFrom(3)};
    }

    void BeginScore(Line& line) {
        Score score{.id = line.Word(1), .loops = line.Word(0) == "loop"};
        score.seconds = line.Number("seconds", 0);
        score.tempo = line.Number("tempo", static_cast<float>(score.tempo));
        score.loudness = line.Number("loudness", score.loudness);
        scores.push_back(score);
        _sectionStart = 0;
    }

    void AddTone(Line& line) {
        const auto voice = std::make_shared<Voice>(1, ReadLayer(line.Word(0), line));
        // The note keeps the default length of 0, pitch of 440 and gain of 1.
        Current().notes.push_back({.voice = voice, .start = line.Number("at", 0)});
    }

    void AddRun(Line& line) {
        const Pattern pattern{Find(_voices, line.Word(1)), 1, line.Number("gain", 1), line.WordsFrom(2)};
        const double start = line.Number("at", 0);
        const double cellSeconds = line.Number("every", 0.1f);
        for (size_t cell = 0; cell < pattern.cells.size(); ++cell) {
            // Cells are spaced in seconds whatever the tempo. With the empty chord, a cell that
            // names a chord tone such as 1 is an error.
            AddCell(pattern, cell, start + static_cast<double>(cell) * cellSeconds, cellSeconds, {});
        }
    }

    void AddSection(Line& line) {
        const auto& progression = Find(_progressions, line.Word(1));
        const double bars = line.Number("bars", 8);
        for (const auto& entry : line.WordsFrom(2)) {
            const Words nameAndBar = script::Split(entry, '@');
            // Bars count from 1 in the notation and from 0 here: an entry ending in @3 comes in
            // after two bars, at step 32.
            const double firstBar = nameAndBar.size() > 1 ? script::ToNumber(nameAndBar[1]) - 1 : 0;
            Repeat(Find(_patterns, nameAndBar.at(0)), firstBar, bars, progression);
        }
        // Moved only after the loop, because every pattern of the section is placed from the same
        // start. At tempo 120, 8 bars last 8 * 16 * 0.125 = 16 seconds.
        _sectionStart += bars * STEPS_PER_BAR * StepSeconds();
        // Sections can lengthen the clip but never shorten it below the seconds it was given.
        Current().seconds = std::max(Current().seconds, _sectionStart);
    }

    void Repeat(const Pattern& pattern, double fromBar, double toBar, const std::vector<Words>& progression) {
        if (pattern.stepsPerCell <= 0) throw std::runtime_error("a pattern's steps must be above 0");
        size_t cell = 0;
        for (double step = fromBar * STEPS_PER_BAR; step < toBar * STEPS_PER_BAR; step += pattern.stepsPerCell) {
            // The chord follows the bar within the section, even for a pattern that enters late:
            // with 4 chords, bar index 5 takes chord index 1. The cells, by contrast, are counted
            // from the pattern's own entry.
            const Words& chord = progression[static_cast<size_t>(step / STEPS_PER_BAR) % progression.size()];
            AddCell(pattern, cell++ % pattern.cells.size(), _sectionStart + step * StepSeconds(),
                    pattern.stepsPerCell * StepSeconds(), chord);
        }
    }

    void AddCell(const Pattern& pattern, size_t index, double start, double cellSeconds, const Words& chord) {
        const std::string& cell = pattern.cells[index];
        // A "-" adds no note, since its time is already part of the length of the note before it.
        if (cell == "." || cell == "-") return;
        const double length = static_cast<double>(pattern.CellsHeldFrom(index)) * cellSeconds;
        // Only a cell that is just "o" is softened; "x+o" plays both tones at full gain.
        const float gain = pattern.gain * (cell == "o" ? SOFT_HIT_GAIN : 1);
        for (const auto& tone : script::Split(cell, '+')) {
            Current().notes.push_back({pattern.voice, start, length, TonePitch(tone, chord), gain});
        }
    }

    Score& Current() {
        if (scores.empty()) throw std::runtime_error("no clip has been begun");
        return scores.back();
    }

    double StepSeconds() { return 60 / Current().tempo / 4; }

    std::map<std::string, std::shared_ptr<Voice>> _voices;
    std::map<std::string, std::vector<Words>> _progressions;
    std::map<std::string, Pattern> _patterns;
    double _sectionStart = 0;
};

}  // namespace

std::vector<Score> ReadScores(const std::vector<std::string>& paths) {
    ScoreReader reader;
    for (const auto& path : paths) script::ForEachLine(path, [&](Line& line) { reader.Read(line); });
    // The scores are a member of the reader, so without the move they would be copied.
    return std::move(reader.scores);
}

}  // namespace tandor::synth
