/*
 * Counts the frames drawn over a stretch of real time and writes the rate into a label as coloured
 * rich text, followed by the ping when the source gives one. OnEnable takes the first reading and
 * starts the Measure loop, which waits `frequency` seconds, writes the text and takes the next
 * reading. Visibility is kept apart from this: it follows the showFPS setting and is applied again
 * on each notice.
 */
#include "client/devtools/console/frame_rate_text.h"

#include <cmath>

#include "client/devtools/console/debug_console.h"
#include "platform/base/run_local.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

constexpr const char* GREEN = "00FF00";
constexpr const char* YELLOW = "FFEB04";  // (1, 0.9216, 0.0157)
constexpr const char* RED = "FF0000";

RunLocal<std::function<std::optional<int>()>> pingSource;

}  // namespace

std::function<std::optional<int>()>& FrameRateText::PingSource() {
    return *pingSource;
}

std::string FrameRateText::RateColor(int framesPerSecond) {
    return framesPerSecond >= 50 ? GREEN : framesPerSecond >= 30 ? YELLOW : RED;
}

std::string FrameRateText::PingColor(int milliseconds) {
    return milliseconds <= 100 ? GREEN : milliseconds <= 200 ? YELLOW : RED;
}

std::string FrameRateText::Text(int framesPerSecond, std::optional<int> ping, float fontSize) {
    std::string text = Format("<color=#{0}>{1}</color>", RateColor(framesPerSecond), framesPerSecond);
    if (ping) {
        text += Format("<color=#{0}><size={1}> ({2} ms)</size></color>", PingColor(*ping), fontSize / 2, *ping);
    }
    return text;
}

void FrameRateText::OnCreate() {
    DebugConsole::TheNotices().frameRateVisibility.Subscribe(*this, [this] { ApplyVisibility(); });
    ApplyVisibility();
}

void FrameRateText::ApplyVisibility() {
    GetObject().SetActive(DebugSystemSetting::Get().showFPS);
}

void FrameRateText::OnEnable() {
    // Without a fresh reading here the first rate would average over the time before the component
    // was enabled.
    lastFrameCount = Time::FrameCount();
    lastTime = Time::RealNow();
    StartRoutine(Measure());
}

Routine FrameRateText::Measure() {
    while (true) {
        co_await RealDelay(frequency);
        const double seconds = Time::RealNow() - lastTime;
        const auto frames = static_cast<double>(Time::FrameCount() - lastFrameCount);
        // Divides by the time that really passed, not by `frequency`, as the wait can overrun: 31
        // frames in 0.52 s give 59.6, shown as 60. When no time has passed the rate is 0.
        const int rate = seconds > 0 ? static_cast<int>(std::nearbyint(frames / seconds)) : 0;
        const auto& source = PingSource();
        if (text) text->SetText(Text(rate, source ? source() : std::nullopt, text->style.size));
        lastFrameCount = Time::FrameCount();
        lastTime = Time::RealNow();
    }
}

}  // namespace tandor
