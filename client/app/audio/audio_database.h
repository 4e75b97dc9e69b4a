#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/audio_clip.h"

namespace tandor {

/// A clip with the id that it is played by.
class AudioCue {
public:
    AudioCue(std::string id, AudioClip clip) : _id(std::move(id)), _audioClip(std::move(clip)) {}

    const std::string& ID() const { return _id; }
    const AudioClip& Clip() const { return _audioClip; }

private:
    std::string _id;
    AudioClip _audioClip;
};

/// Finds clips by their cue id.
class AudioDatabase {
public:
    explicit AudioDatabase(std::vector<AudioCue> cues = {}) : _audioCollection(std::move(cues)) {}

    /// A cue for every clip in an asset folder, with the file's name as its id.
    static AudioDatabase FromFolder(std::string_view folder);

    /// Must come before any lookup. Throws when an id is repeated.
    void Init();

    /// Throws when there is no such cue.
    AudioClip GetAudioClip(std::string_view id) const;

    /// No clip when there is no such cue.
    AudioClip TryGetAudioClip(std::string_view id) const;

private:
    std::vector<AudioCue> _audioCollection;
    std::map<std::string, AudioClip, std::less<>> _audioItems;
};

}  // namespace tandor
