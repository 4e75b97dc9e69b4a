#pragma once

#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/render/scene/post_volume.h"

namespace tandor {

/// Keeps the chosen post-processing profile, and puts it on the volume of its scene.
class PostProcessingManager : public Component {
public:
    static constexpr const char* POST_PROFILE = "post_profile";
    static constexpr int DEFAULT_PROFILE = 1;

    /// Clean, and with neon bloom.
    std::vector<gfx::PostProfile> postProfiles = {{}, {.bloom = 0.6f}};

    /// The stored number; the default when none is stored, or one that names no profile.
    int GetPostProfile() const;
    /// Only chooses; nothing changes on screen until it is saved.
    void SetPostProfile(int profile) { _currentProfile = profile; }
    void SavePostProfile();

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<gfx::PostVolume> _postVolume;
    int _currentProfile = DEFAULT_PROFILE;
};

}  // namespace tandor
