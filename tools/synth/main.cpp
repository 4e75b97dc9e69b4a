/*
 * Renders scores to 16-bit stereo wave files, named after their ids in the asset folder below the
 * output root. The last argument is the root and those between it and the first are score files.
 * An error ends the run with status 1, and waves written before it stay.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/synth/mixdown.h"
#include "tools/synth/score_reader.h"

namespace tandor::synth {
namespace {

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void WriteWave(const std::string& path, const Signal& signal) {
    constexpr uint32_t CHANNELS = 2, BITS = 16, FRAME_BYTES = CHANNELS * BITS / 8, FORMAT_BYTES = 16, PCM = 1;
    const auto dataBytes = static_cast<uint32_t>(signal.size() * FRAME_BYTES);

    std::string bytes = "RIFF";
    // Counts what follows this field: 20 bytes of tags and sizes, the format fields and the
    // samples.
    AppendLittleEndian(bytes, 20 + FORMAT_BYTES + dataBytes, 4);
    bytes += "WAVEfmt ";
    // Each value is paired with its width in bytes, in the order that the format requires.
    const std::pair<uint32_t, int> format[] = {
        {FORMAT_BYTES, 4}, {PCM, 2}, {CHANNELS, 2}, {SAMPLE_RATE, 4}, {SAMPLE_RATE * FRAME_BYTES, 4},
        {FRAME_BYTES, 2},  {BITS, 2}};
    for (const auto& [value, size] : format) AppendLittleEndian(bytes, value, size);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const Sample sample : signal) {
        for (const float value : {sample.left, sample.right}) {
            // MixDown limits samples to 0.89, so the largest is about 29163 and fits. A negative
            // value keeps its two's complement in the low two bytes.
            AppendLittleEndian(bytes, static_cast<uint32_t>(std::lrint(value * INT16_MAX)), 2);
        }
    }

    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise pass unnoticed when the
    // stream closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace
}  // namespace tandor::synth

int main(int argc, char** argv) try {
    using namespace tandor::synth;
    if (argc < 4) throw std::runtime_error("usage: tandor-synth ASSET_FOLDER SCORE_FILE... OUTPUT_ROOT");
    const auto folder = std::filesystem::path(argv[argc - 1]) / argv[1];
    std::filesystem::create_directories(folder);
    for (const Score& score : ReadScores({argv + 2, argv + argc - 1})) {
        WriteWave(folder / (score.id + ".wav"), MixDown(score));
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
