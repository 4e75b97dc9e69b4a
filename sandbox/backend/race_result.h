#pragma once

namespace tandor::sandbox {

enum class RaceResult {
    Won,
    Lost,
    NotFinished,  ///< Quit, abandoned or timed out. A tournament counts it with the losses.
    Void,         ///< Never got under way, and counts for nothing.
};

}  // namespace tandor::sandbox
