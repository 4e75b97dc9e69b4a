#pragma once

#include <array>

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A frame-time readout for benchmark scenes: the GPU and CPU time of a frame and the frame rate, each averaged over
/// the last 60 frames.
class FrameTimeCounter : public Component {
public:
    static constexpr int FrameAverageWindow = 60;

    /// The frame times that `GETCPU` and `GETGPU` show, in milliseconds.
    struct FrameTiming {
        double cpuFrameTime = 0, gpuFrameTime = 0;
    };

    Ref<ui::Label> _fpsText, _cpuText, _gpuText;

    /// Shows the current frame rate, up to 60.
    void GetFPS();
    void GETCPU();
    void GETGPU();

    /// The readout's text for the averages so far.
    std::string Readout() const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Task<> MeasureUntilEndOfFrame();
    void CaptureFrameTimings();

    FrameTiming _frameTiming;
    std::array<float, FrameAverageWindow> cpuTime{}, gpuTime{}, fps{};
    float lastMillis = 0;
    /// When the frame's work began, by the clock.
    double sw = 0;
    bool firstUpdate = true;
    int cursor = 0;
    float m_frameDuration = 0;
};

}  // namespace tandor
