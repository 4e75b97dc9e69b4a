#include "platform/engine/engine.h"

#include <algorithm>
#include <utility>

#include "platform/base/time.h"
#include "platform/engine/objects/world.h"

namespace tandor {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _scheduler(std::in_place, *_options.clock) {
    current = this;
}

Engine::~Engine() {
    World::Current().Quit();
    _scheduler.reset();
    Log::SetEnabled(true);
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

int Engine::Run() {
    Clock& clock = *_options.clock;
    double due = clock.Seconds();
    while (!_quitStatus) {
        Step();

        // Frames keep to a steady beat, but time that was lost is not made up for.
        const double now = clock.Seconds();
        due = std::max(due + 1.0 / _targetFrameRate, now);
        clock.Sleep(due - now);
    }
    return *_quitStatus;
}

void Engine::Step() {
    World& world = World::Current();
    _scheduler->BeginFrame();

    world.RunStarts();
    world.RunPhysicsSteps(Time::Delta());
    world.RunUpdates();
    _scheduler->Resume(Scheduler::Phase::Update);

    world.RunStarts();
    world.RunLateUpdates();
    world.RunDestructions();

    _scheduler->Resume(Scheduler::Phase::EndOfFrame);
}

void Engine::Quit(int status) {
    if (!_quitStatus) _quitStatus = status;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    _targetFrameRate = std::max(framesPerSecond, 1);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) World::Current().NotifyPause(paused);
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) World::Current().NotifyFocus(focused);
}

}  // namespace tandor
