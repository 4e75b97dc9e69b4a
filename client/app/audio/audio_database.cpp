/*
 * Builds cues from an asset folder and indexes them by id for lookup. `FromFolder` and the
 * constructor fill just the list; `Init` copies it into the map that both lookups read, so until
 * then every id is unknown.
 */
#include "client/app/audio/audio_database.h"

#include <stdexcept>

#include "platform/engine/content/asset_files.h"

namespace tandor {

AudioDatabase AudioDatabase::FromFolder(std::string_view folder) {
    std::vector<AudioCue> cues;
    for (const std::string& path : AssetFiles::List(folder)) {
        const AudioClip clip = AudioClip::FromAsset(path);
        cues.emplace_back(clip.Name(), clip);
    }
    return AudioDatabase(std::move(cues));
}

void AudioDatabase::Init() {
    _audioItems.clear();
    for (const AudioCue& cue : _audioCollection) {
        // `emplace` keeps the first clip of a repeated id, and the throw leaves the map filled up
        // to that point.
        const bool isNew = _audioItems.emplace(cue.ID(), cue.Clip()).second;
        if (!isNew) throw std::invalid_argument("Audio clip with " + cue.ID() + " id is listed twice");
    }
}

AudioClip AudioDatabase::GetAudioClip(std::string_view id) const {
    // A cue whose clip is itself empty also counts as not found.
    if (AudioClip clip = TryGetAudioClip(id)) return clip;
    throw std::out_of_range("Audio clip with " + std::string(id) + " id not found");
}

AudioClip AudioDatabase::TryGetAudioClip(std::string_view id) const {
    const auto found = _audioItems.find(id);
    return found == _audioItems.end() ? AudioClip() : found->second;
}

}  // namespace tandor
