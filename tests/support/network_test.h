#pragma once

#include "platform/engine/http/http.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_server.h"

namespace tandor::test {

/// A headless engine and a scripted server for it to talk to.
class NetworkTest : public EngineTest {
protected:
    /// Steps frames, no faster than the server answers, until the condition holds. Throws if it never does.
    void StepUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        for (; !condition(); --maxFrames) {
            if (maxFrames == 0) throw std::runtime_error("The awaited condition never held");
            Http::WaitForReplies(0.01);
            Step();
        }
    }

    /// Steps until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(Task<T> task) {
        StepUntil([&task] { return task.IsDone(); });
        return task.Result();
    }

    ScriptedServer server;
};

}  // namespace tandor::test
