/*
 * Renders a storyboard to a movie from the command line. The cues are mixed into one track, which
 * goes to the writer whole; then the painter draws picture after picture, and Finish completes the
 * file. Any exception ends in a message and exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/film/movie_writer.h"
#include "tools/film/painter.h"
#include "tools/synth/mixdown.h"
#include "tools/synth/score_reader.h"

namespace tandor::film {
namespace {

void Mix(std::vector<float>& track, const Cue& cue, const std::vector<synth::Score>& scores) {
    const auto score = std::ranges::find(scores, cue.clipId, &synth::Score::id);
    // A cue without a score stops the film instead of staying silent.
    if (score == scores.end()) throw std::runtime_error("no score has the clip " + cue.clipId);

    size_t position = synth::SampleCount(cue.start);
    for (const synth::Sample sample : synth::MixDown(*score)) {
        // Adds to what is there, so cues may overlap. Stereo is averaged to mono, and what runs
        // past the end of the film is cut off.
        if (position < track.size()) track[position++] += cue.gain * (sample.left + sample.right) / 2;
    }
}

/// Mono, and fading out over its last second.
std::vector<float> SoundTrack(const Storyboard& board, const std::vector<synth::Score>& scores) {
    std::vector<float> track(synth::SampleCount(board.seconds));
    for (const Cue& cue : board.cues) Mix(track, cue, scores);
    for (size_t i = 0; i < track.size(); ++i) {
        // With half a second left the factor is 0.5; with more than one second it stays at 1.
        // Clamping comes last, when all cues are summed.
        const float secondsLeft = static_cast<float>(track.size() - i) / synth::SAMPLE_RATE;
        track[i] = std::clamp(track[i] * std::min(secondsLeft, 1.f), -1.f, 1.f);
    }
    return track;
}

}  // namespace
}  // namespace tandor::film

int main(int argc, char** argv) try {
    using namespace tandor::film;
    if (argc < 5) throw std::runtime_error("usage: tandor-film ASSET_PATH STORYBOARD FONT SCORE_FILE... OUTPUT_ROOT");
    // The asset path should be relative, as an absolute one would replace the output root.
    const auto output = std::filesystem::path(argv[argc - 1]) / argv[1];
    const Storyboard board = Storyboard::Read(argv[2]);
    Painter painter(board, argv[3]);

    std::filesystem::create_directories(output.parent_path());
    MovieWriter movie(output);
    movie.AddSound(SoundTrack(board, tandor::synth::ReadScores({argv + 4, argv + argc - 1})));
    for (int frame = 0; frame < static_cast<int>(board.seconds * FRAME_RATE); ++frame) {
        movie.AddPicture(painter.Paint(static_cast<float>(frame) / FRAME_RATE));
    }
    movie.Finish();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
