#pragma once

#include "platform/base/task.h"
#include "platform/engine/http/message.h"

namespace tandor {

/// Compares the app's version with the lowest that the backend supports.
class VersionVerifier {
public:
    /// Fails open: only a good reply that names a higher version gives false.
    static Task<bool> IsVersionValid();

    /// Throws std::runtime_error for a failed exchange, and for a good reply that names no version.
    static bool IsSupportedBy(const HttpResponse& response);
};

}  // namespace tandor
