#pragma once

#include <string>
#include <vector>

#include "tools/synth/score.h"

namespace tandor::synth {

/// Reads the clips of the given files, in the notation of docs/content.md. A file may use the voices of those before
/// it. Throws an error that names the file and the line.
std::vector<Score> ReadScores(const std::vector<std::string>& paths);

}  // namespace tandor::synth
