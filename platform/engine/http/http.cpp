#include "platform/engine/http/http.h"

#include <chrono>

#include "platform/base/run_local.h"
#include "platform/engine/http/transfer.h"

namespace tandor {
namespace {

/// The transfers under way, and the connections that they share.
class TransferPool {
public:
    CURLM* Handle() const { return _multi.get(); }

    /// Moves every transfer on as far as it goes without waiting, and says whether any is still under way.
    bool Pump() {
        int running = 0;
        curl_multi_perform(Handle(), &running);
        for (int left = 0; const CURLMsg* message = curl_multi_info_read(Handle(), &left);) {
            HttpTransfer::Of(message->easy_handle).End(message->data.result);
        }
        return running > 0;
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
};

RunLocal<TransferPool> pool;

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token, Callback<std::int64_t> onProgress) {
    token.ThrowIfCanceled();
    HttpTransfer transfer(pool->Handle(), std::move(request));
    pool->Pump();
    do {
        co_await NextFrame(token);
        pool->Pump();
        onProgress(transfer.ReceivedBytes());
    } while (!transfer.HasEnded());
    co_return transfer.TakeResponse();
}

void Http::WaitForReplies(double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    while (pool->Pump() && steady_clock::now() < deadline) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        curl_multi_poll(pool->Handle(), nullptr, 0, std::max(static_cast<int>(left.count()), 0), nullptr);
    }
}

}  // namespace tandor
