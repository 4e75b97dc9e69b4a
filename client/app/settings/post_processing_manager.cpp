/*
 * Restores the stored profile when the component is created, and stores the chosen one on saving.
 * OnAttach fetches the volume, which both of those steps assign to.
 */
#include "client/app/settings/post_processing_manager.h"

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {

void PostProcessingManager::OnAttach() {
    _postVolume = GetObject().GetOrAdd<gfx::PostVolume>();
}

void PostProcessingManager::OnCreate() {
    // Replaces the entry, since the previous scene's manager may still hold it; that manager's
    // OnDisable then finds another object there and leaves it alone.
    ServiceLocator::Replace(*this);
    _currentProfile = GetPostProfile();
    _postVolume->profile = postProfiles.at(_currentProfile);
}

void PostProcessingManager::OnDisable() {
    // The next scene's manager may have taken the entry already.
    if (ServiceLocator::TryGet<PostProcessingManager>() == Ref<PostProcessingManager>(this))
        ServiceLocator::Unregister(*this);
}

int PostProcessingManager::GetPostProfile() const {
    const int stored = Preferences::GetInt(POST_PROFILE, DEFAULT_PROFILE);
    // The upper bound follows the list: with two profiles, a stored 2 gives 1.
    return stored >= 0 && stored < std::ssize(postProfiles) ? stored : DEFAULT_PROFILE;
}

void PostProcessingManager::SavePostProfile() {
    Preferences::SetInt(POST_PROFILE, _currentProfile);
    _postVolume->profile = postProfiles.at(_currentProfile);
}

}  // namespace tandor
