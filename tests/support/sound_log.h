#pragma once

#include <string>
#include <vector>

#include "platform/engine/audio/audio.h"

namespace tandor::test {

/// Records the sounds that start in the current run while it exists.
class SoundLog : public Tracked {
public:
    /// Cue ids, and how loud each began, in the order of their starts.
    std::vector<std::string> names;
    std::vector<AudioLevel> levels;

    SoundLog() {
        Audio::Started().Subscribe(*this, [this](const AudioClip& clip, AudioLevel level) {
            names.push_back(clip.Name());
            levels.push_back(level);
        });
    }
};

}  // namespace tandor::test
