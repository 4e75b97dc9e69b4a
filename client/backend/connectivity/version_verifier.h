#pragma once

#include "platform/base/task.h"

namespace tandor {

/// Compares the app's version with the lowest that the backend supports.
class VersionVerifier {
public:
    /// Fails open: only a good reply that names a higher version gives false.
    static Task<bool> IsVersionValid();
};

}  // namespace tandor
