#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The console's frame rate, coloured by how good it is, and the race's ping while a race runs.
class FrameRateText : public Component {
public:
    /// Seconds of real time between readings.
    float frequency = 0.5f;
    Ref<ui::Label> text;
    std::int64_t lastFrameCount = 0;
    double lastTime = 0;

    /// The race's ping in milliseconds, or none while no race runs. The start-up sets it.
    static std::function<std::optional<int>()>& PingSource();

    /// "<color=#RRGGBB>" for 50 and more green, from 30 yellow, below that red.
    static std::string RateColor(int framesPerSecond);
    /// Up to 100 ms green, to 200 yellow, beyond that red.
    static std::string PingColor(int milliseconds);
    static std::string Text(int framesPerSecond, std::optional<int> ping, float fontSize);

protected:
    void OnEnable() override;
    void OnCreate() override;

private:
    Routine Measure();
    void ApplyVisibility();
};

}  // namespace tandor
