#pragma once

#include <optional>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/scheduler.h"

namespace tandor {

enum class DisplayMode {
    Window,
    Offscreen,  ///< Real drawing, with no display and no sound.
    Headless,   ///< No window, drawing or sound. Objects, layout and hit testing still work.
};

struct EngineOptions {
    DisplayMode display = DisplayMode::Headless;
    std::string title = "Tandor";
    int width = 1280;
    int height = 720;

    /// When false, nothing is drawn but screenshots, which lets frames pass as fast as in a headless run.
    bool drawsEveryFrame = true;

    /// Must outlive the engine.
    Clock* clock = &Clock::System();
};

/// One run of the program: the frame loop and everything that it drives. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);

    /// Quits: components hear of it, and then every object is destroyed.
    ~Engine();

    static Engine& Current();

    const EngineOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.display == DisplayMode::Headless; }

    /// Steps frames until `Quit`, and gives the status passed to that.
    int Run();
    void Step();

    /// The current frame is finished first.
    void Quit(int status = 0);
    std::optional<int> QuitStatus() const { return _quitStatus; }

    /// `Run` steps no more often than this.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Paused means minimised or in the background.
    void SetPaused(bool paused);

    void SetFocus(bool focused);

private:
    EngineOptions _options;
    std::optional<Scheduler> _scheduler;
    std::optional<int> _quitStatus;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace tandor
