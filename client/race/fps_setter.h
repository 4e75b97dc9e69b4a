#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Gives its scene a frame rate of its own.
class FPSSetter : public Component {
public:
    int targetFPS = 30;

protected:
    void OnCreate() override {
        Engine& engine = Engine::Current();
        if (engine.TargetFrameRate() != targetFPS) engine.SetTargetFrameRate(targetFPS);
    }
};

}  // namespace tandor
