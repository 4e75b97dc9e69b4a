#pragma once

#include <vector>

#include "client/devtools/console/debug_command.h"

namespace tandor {

/// The console's own settings, shown as "Console" in its settings view: time scale, frame rate, time stamps,
/// channels, and the window's size and place.
class AppSettingCommand final : public DebugCommand {
public:
    AppSettingCommand();

    std::string FullClassName() const override { return "Stonewake.DebugSystem.Commands.AppSettingCommand"; }

    float windowWidth = 1, windowHeight = 1, windowPosX = 1, windowPosY = 1;
    float timeScale = 1;
    bool showFPS = false, showTimestamp = false, showChannel = false;

    /// From the settings asset.
    void InitDefaultVariableValue();
    void UpdateTimeScale();
    void UpdateShowFPS();
    void UpdateShowTimestamp();
    void UpdateShowChannel();
    void UpdateWindowSize();
    static std::vector<float> TimeScaleOptions() { return {0.25f, 0.5f, 1, 1.5f, 2, 2.5f, 3, 4, 6}; }
};

}  // namespace tandor
