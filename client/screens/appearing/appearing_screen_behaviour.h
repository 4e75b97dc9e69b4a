#pragma once

#include "platform/base/task.h"

namespace tandor {

/// How a screen comes and goes. Every other screen waits while one of these tasks runs.
class IAppearingScreenBehaviour {
public:
    virtual ~IAppearingScreenBehaviour() = default;
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
};

}  // namespace tandor
