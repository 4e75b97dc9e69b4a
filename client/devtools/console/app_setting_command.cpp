/*
 * Offers the debug console's own settings as sliders, a choice and check boxes. Each control is
 * bound to a field of the command, and its callback copies that field into the shared
 * `DebugSystemSetting` and raises a notice; the time scale goes straight to `Time` instead.
 */
#include "client/devtools/console/app_setting_command.h"

#include "client/devtools/console/debug_console.h"
#include "client/devtools/console/debug_system_setting.h"
#include "platform/base/time.h"

namespace tandor {

// The callbacks hold `this`, so the command has to stay at its address for as long as its controls
// can call them.
AppSettingCommand::AppSettingCommand() {
    name = "Console";
    order = 0;
    const auto window = [this] { UpdateWindowSize(); };
    AddSlider("windowWidth", windowWidth, 0.4f, 1, window);
    AddSlider("windowHeight", windowHeight, 0.4f, 1, window);
    AddSlider("windowPosX", windowPosX, 0, 1, window);
    AddSlider("windowPosY", windowPosY, 0, 1, window);
    AddChoice("timeScale", timeScale, TimeScaleOptions(), [this] { UpdateTimeScale(); });
    AddCheckBox("showFPS", showFPS, [this] { UpdateShowFPS(); });
    AddCheckBox("showTimestamp", showTimestamp, [this] { UpdateShowTimestamp(); });
    AddCheckBox("showChannel", showChannel, [this] { UpdateShowChannel(); });
}

// Copies in the opposite direction, from the shared settings to the fields. The time scale is not
// among them, as the settings are not where it is kept.
void AppSettingCommand::InitDefaultVariableValue() {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    showFPS = settings.showFPS;
    showTimestamp = settings.showTimestamp;
    showChannel = settings.showLogChannel;
    windowWidth = settings.windowWidth;
    windowHeight = settings.windowHeight;
    windowPosX = settings.windowPosX;
    windowPosY = settings.windowPosY;
}

void AppSettingCommand::UpdateTimeScale() {
    Time::SetScale(timeScale);
}

void AppSettingCommand::UpdateShowFPS() {
    // Stored before the notice is raised: the notice carries no value, so a listener has to find
    // the new one in the settings.
    DebugSystemSetting::Get().showFPS = showFPS;
    DebugConsole::TheNotices().frameRateVisibility.Raise();
}

void AppSettingCommand::UpdateShowTimestamp() {
    DebugSystemSetting::Get().showTimestamp = showTimestamp;
    DebugConsole::TheNotices().timestampVisibility.Raise();
}

void AppSettingCommand::UpdateShowChannel() {
    DebugSystemSetting::Get().showLogChannel = showChannel;
    DebugConsole::TheNotices().channelVisibility.Raise();
}

// Shared by all four window sliders: moving one writes all four values and raises a single notice.
void AppSettingCommand::UpdateWindowSize() {
    DebugSystemSetting& settings = DebugSystemSetting::Get();
    settings.windowWidth = windowWidth;
    settings.windowHeight = windowHeight;
    settings.windowPosY = windowPosY;
    settings.windowPosX = windowPosX;
    DebugConsole::TheNotices().windowSize.Raise();
}

}  // namespace tandor
