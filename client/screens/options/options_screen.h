#pragma once

#include <vector>

#include "client/app/settings/quality_settings_manager.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/slider.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor {

/// Volumes, graphics quality and post-processing. The menu opens it as a screen; the race activates a copy of its own.
///
/// A volume is heard and stored as its slider moves. The other two choices take effect when they are saved.
class OptionsScreen : public UIScreen<> {
public:
    Ref<ui::Slider> musicSlider, sfxSlider;
    /// In the order of the levels, and of the profiles.
    std::vector<Ref<ui::Toggle>> qualitySettingsToggles, postProcessingToggles;

    void SetMusic(float value);
    void SetSfx(float value);
    void SetImageQualitySettings(QualityLevel level);
    void SetPostProfile(int profile);
    void SaveSettings();
    void GoBackTriggered();

protected:
    Task<> Initialize() override;
    void OnEnable() override;

private:
    void ShowVolumes();
};

void BuildLayout(OptionsScreen& screen);

}  // namespace tandor
