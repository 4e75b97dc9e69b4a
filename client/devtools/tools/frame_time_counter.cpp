#include "client/devtools/tools/frame_time_counter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/engine.h"

namespace tandor {
namespace {

float Average(const std::array<float, FrameTimeCounter::FrameAverageWindow>& ring) {
    return std::accumulate(ring.begin(), ring.end(), 0.f) / FrameTimeCounter::FrameAverageWindow;
}

/// Frames per second for a frame time; a frame that took no time counts as none rather than as infinitely many.
float Rate(float seconds) {
    return seconds > 0 ? 1 / seconds : 0;
}

}  // namespace

void FrameTimeCounter::OnStart() {
    _frameTiming = {};
}

void FrameTimeCounter::OnUpdate() {
    if (std::exchange(firstUpdate, false)) Engine::Current().SetTargetFrameRate(30);
    sw = Time::ClockSeconds();
    MeasureUntilEndOfFrame();
}

Task<> FrameTimeCounter::MeasureUntilEndOfFrame() {
    const Ref<FrameTimeCounter> self = this;
    co_await EndOfFrame();
    if (self) lastMillis = static_cast<float>((Time::ClockSeconds() - sw) * 1000);
}

void FrameTimeCounter::OnLateUpdate() {
    cpuTime[cursor] = lastMillis;
    fps[cursor] = Rate(Time::Delta() * 1.f);
    m_frameDuration = Time::RealDelta() * 1000;
    gpuTime[cursor] = m_frameDuration - lastMillis;
    cursor = (cursor + 1) % FrameAverageWindow;
    if (_fpsText) _fpsText->SetText(Readout());
}

std::string FrameTimeCounter::Readout() const {
    const float cpu = Average(cpuTime);
    const auto rate = static_cast<long long>(std::nearbyint(Average(fps)));
    return Format("GPU : {0:F1}ms\nCPU : {1:F1}ms\nFPS : {2}", m_frameDuration - cpu, cpu, rate);
}

void FrameTimeCounter::GetFPS() {
    const float rate = std::min(Rate(Time::RealDelta()), 60.f);
    // No time at all is as fast as can be shown.
    const int shown = Time::RealDelta() > 0 ? static_cast<int>(rate) : 60;
    if (_fpsText) _fpsText->SetText(Format("FPS : {0}", shown));
}

void FrameTimeCounter::CaptureFrameTimings() {
    // The engine has no timing queries, so the frame's measured CPU time and the rest of it stand in.
    _frameTiming = {lastMillis, std::max(0.f, m_frameDuration - lastMillis)};
}

void FrameTimeCounter::GETCPU() {
    CaptureFrameTimings();
    if (_cpuText) _cpuText->SetText(Format("CPU : {0:F1}ms", _frameTiming.cpuFrameTime));
}

void FrameTimeCounter::GETGPU() {
    CaptureFrameTimings();
    if (_gpuText) _gpuText->SetText(Format("GPU : {0:F1}ms", _frameTiming.gpuFrameTime));
}

}  // namespace tandor
