#pragma once

#include "tools/synth/score.h"
#include "tools/synth/stereo.h"

namespace tandor::synth {

/// The finished sound of a score: mixed, brought to its loudness, and kept below full scale.
Signal MixDown(const Score& score);

}  // namespace tandor::synth
