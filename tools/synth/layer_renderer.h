#pragma once

#include "tools/synth/score.h"
#include "tools/synth/stereo.h"

namespace tandor::synth {

/// The dry sound of one layer playing one note, with its release.
Signal RenderLayer(const Layer& layer, float pitchHertz, float heldSeconds);

}  // namespace tandor::synth
