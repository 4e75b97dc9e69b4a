#pragma once

#include "platform/base/text.h"
#include "platform/engine/http/http.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_server.h"

namespace tandor::test {

/// A headless engine and a scripted server for it to talk to.
class NetworkTest : public EngineTest {
protected:
    /// Steps frames, no faster than the server answers, until the condition holds. Throws, naming `what`, if it never
    /// does.
    void StepUntil(const std::function<bool()>& condition, const std::string& what, int maxFrames = 3000) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == maxFrames)
                throw std::runtime_error(Format("Gave up after {0} frames waiting for {1}", frames, what));
            Http::WaitForReplies(0.01);
            Step();
        }
    }

    /// Steps until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(Task<T> task) {
        StepUntil([&task] { return task.IsDone(); }, "the task to end");
        return task.Result();
    }

    ScriptedServer server;
};

}  // namespace tandor::test
