/*
 * Mirrors the audio, quality and post-processing managers in sliders and toggles, and passes the
 * player's changes back to them. Enabling the screen refreshes the controls, and each volume
 * change refreshes both sliders.
 */
#include "client/screens/options/options_screen.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/post_processing_manager.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

// Clears the toggles silently, then turns one on with the notifying setter. `at` throws for an
// index outside the list, so index 2 needs at least three toggles.
void Tick(const std::vector<Ref<ui::Toggle>>& toggles, int index) {
    for (const Ref<ui::Toggle>& toggle : toggles) toggle->SetOnWithoutNotify(false);
    toggles.at(index)->SetOn(true);
}

}  // namespace

Task<> OptionsScreen::Initialize() {
    ShowVolumes();
    return {};
}

void OptionsScreen::OnEnable() {
    ShowVolumes();
    Tick(qualitySettingsToggles, static_cast<int>(QualitySettingsManager::GetDefaultQualityLevel()));
    const auto post = ServiceLocator::TryGet<PostProcessingManager>();
    Tick(postProcessingToggles, post ? post->GetPostProfile() : PostProcessingManager::DEFAULT_PROFILE);
}

void OptionsScreen::ShowVolumes() {
    const auto audio = ServiceLocator::Get<AudioManager>();
    // Setting without notification keeps this refresh from calling `SetMusic` or `SetSfx`, which
    // themselves end by calling `ShowVolumes`.
    musicSlider->SetValueWithoutNotify(audio->MusicVolume());
    sfxSlider->SetValueWithoutNotify(audio->SfxVolume());
}

// Raising one volume ends a mute, which brings the other one back as well.
void OptionsScreen::SetMusic(float value) {
    ServiceLocator::Get<AudioManager>()->SetMusicVolume(value);
    ShowVolumes();
}

void OptionsScreen::SetSfx(float value) {
    ServiceLocator::Get<AudioManager>()->SetSfxVolume(value);
    ShowVolumes();
}

void OptionsScreen::SetImageQualitySettings(QualityLevel level) {
    if (const auto quality = ServiceLocator::TryGet<QualitySettingsManager>()) quality->SetQualityLevel(level);
}

void OptionsScreen::SetPostProfile(int profile) {
    if (const auto post = ServiceLocator::TryGet<PostProcessingManager>()) post->SetPostProfile(profile);
}

// The volumes are not written again: while muted both sliders stand at 0, which the player never chose.
void OptionsScreen::SaveSettings() {
    if (const auto quality = ServiceLocator::TryGet<QualitySettingsManager>()) quality->SaveQualityLevel();
    if (const auto post = ServiceLocator::TryGet<PostProcessingManager>()) post->SavePostProfile();
    GoBackTriggered();
}

void OptionsScreen::GoBackTriggered() {
    // An activated copy is not among the manager's opened screens, so it is only deactivated;
    // enabling it again runs `OnEnable` and refreshes its controls.
    if (TandorScreenManager::IsOpened<OptionsScreen>())
        CloseScreen();
    else
        SetActive(false);
}

}  // namespace tandor
