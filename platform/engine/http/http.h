#pragma once

#include <cstdint>

#include "platform/base/task.h"
#include "platform/engine/http/message.h"

namespace tandor {

/// Web requests. They move on once a frame and end on the main thread.
class Http {
public:
    /// A failed exchange is told in the response. The task itself fails only with std::invalid_argument, for an
    /// address, method or header that may not be sent, and with `Canceled`.
    /// `onProgress` hears once a frame how many bytes of the reply's body have arrived.
    static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {},
                                   Callback<std::int64_t> onProgress = {});

    /// Blocks until every request under way has its answer, or for at most this long; the tasks end in the next frame.
    /// A loop that steps frames faster than real time calls this so as not to outrun the network.
    static void WaitForReplies(double seconds);
};

}  // namespace tandor
