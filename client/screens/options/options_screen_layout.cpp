/*
 * Lays out the options dialog as rows of an icon, a name and a control, and binds the controls to
 * the screen's setters. The sliders and toggle lists are stored in the screen, which needs them to
 * show the current settings.
 */
#include "client/kit/kit.h"
#include "client/screens/options/options_screen.h"

namespace tandor {
namespace {

/// A row that begins with the setting's icon and name.
ui::Node<ui::Box> Setting(ui::Parent body, const std::string& icon, const std::string& name) {
    // The caller adds its control to the returned row, to the right of the name.
    const auto row = kit::Row(body, 24).Height(theme::TouchSize).AlignItems(ui::Align::Center);
    kit::Icon(row, icon, 40, theme::Cyan);
    kit::Text(row, name, theme::Subheading).Width(200);
    return row;
}

/// Chips of which one is on. `choose` hears its index.
std::vector<Ref<ui::Toggle>> Choices(ui::Parent row, std::initializer_list<const char*> names, OptionsScreen& screen,
                                     std::function<void(int)> choose) {
    const auto tabs = kit::Tabs(row).Flex().Even();
    std::vector<Ref<ui::Toggle>> toggles;
    for (const char* name : names) {
        // The size is captured before the chip is added, so it equals that chip's index: LOW gets
        // 0, MEDIUM 1 and HIGH 2.
        const auto onChange = [choose, index = static_cast<int>(toggles.size())](bool isOn) {
            // A chip that goes off reports nothing, so moving from LOW to HIGH calls `choose`
            // once, with 2.
            if (isOn) choose(index);
        };
        toggles.push_back(kit::Chip(tabs, name).OnChange(screen, onChange));
    }
    return toggles;
}

}  // namespace

void BuildLayout(OptionsScreen& screen) {
    const auto body =
        kit::Dialog(screen, "OPTIONS", 1080).OnClose(screen, &OptionsScreen::GoBackTriggered).Gap(theme::Gap);

    screen.musicSlider = kit::Slider(Setting(body, "music-note", "MUSIC"))
                             .Flex()
                             .Named("MusicVolume")
                             .OnChange(screen, &OptionsScreen::SetMusic);
    screen.sfxSlider = kit::Slider(Setting(body, "volume-high", "EFFECTS"))
                           .Flex()
                           .Named("EffectsVolume")
                           .OnChange(screen, &OptionsScreen::SetSfx);
    kit::Divider(body);
    // The chip's index is cast straight to `QualityLevel`, so the names must stay in the order of
    // the enum's values.
    screen.qualitySettingsToggles =
        Choices(Setting(body, "monitor", "QUALITY"), {"LOW", "MEDIUM", "HIGH"}, screen,
                [&screen](int level) { screen.SetImageQualitySettings(static_cast<QualityLevel>(level)); });
    screen.postProcessingToggles = Choices(Setting(body, "auto-fix", "GLOW"), {"CLEAN", "NEON"}, screen,
                                           [&screen](int profile) { screen.SetPostProfile(profile); });

    const auto buttons = kit::ButtonRow(body).Margin({0, theme::LargeGap, 0, 0});
    // Leaves the same way as the dialog's own close, without the save calls that SAVE makes first.
    kit::SecondaryButton(buttons, "BACK").OnClick(screen, &OptionsScreen::GoBackTriggered);
    kit::PrimaryButton(buttons, "SAVE").OnClick(screen, &OptionsScreen::SaveSettings);
}

}  // namespace tandor
