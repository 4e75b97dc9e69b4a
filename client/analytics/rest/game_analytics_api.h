#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/task.h"

namespace tandor {

/// Where an environment's analytics go.
struct GameAnalyticsAccount {
    std::string baseUrl;
    std::string gameKey;
    std::string secretKey;
};

/// The service's answer to the first call of a run.
struct InitResponseData {
    bool Enabled = false;
    /// Unix seconds; 0 when the reply did not say.
    std::int64_t ServerTimestamp = 0;
    std::vector<std::string> Flags;

    static constexpr JsonKey JSON_KEYS[] = {
        {"Enabled", "enabled"}, {"ServerTimestamp", "server_ts"}, {"Flags", "flags"}};
};
BOOST_DESCRIBE_STRUCT(InitResponseData, (), (Enabled, ServerTimestamp, Flags))

/// The two signed calls of the analytics protocol. One that gets no reply is tried again, ever more slowly.
class GameAnalyticsAPI : public Tracked {
public:
    static constexpr int OK = 200;
    /// Also stands for a call that was never answered.
    static constexpr int REQUEST_TIMEOUT = 408;
    static constexpr int PAYLOAD_TOO_LARGE = 413;
    static constexpr int GATEWAY_TIMEOUT = 504;

    static constexpr int MAX_ATTEMPTS = 10;

    /// An HTTP status and its text.
    struct Reply {
        int status = 0;
        std::string text;
    };

    /// Once the token is cancelled, every call raises `Canceled`.
    GameAnalyticsAPI(GameAnalyticsAccount account, CancellationToken cancellationToken)
        : _account(std::move(account)), _cancellationToken(std::move(cancellationToken)) {}

    /// None unless the service answered well.
    Task<std::optional<InitResponseData>> Initialize();
    Task<Reply> SendEvents(std::vector<Json> events);

    static std::string GenerateHmac(std::string_view json, std::string_view secretKey);

    static std::optional<InitResponseData> ReadInitialization(const Reply& reply);

private:
    std::string GetEndPoint(std::string_view call) const;
    Task<Reply> SafeSendRequestWithRetry(std::string url, std::string jsonPayload);
    /// None, and a log line, when no reply came.
    Task<std::optional<Reply>> SendRequestAsync(std::string url, std::string jsonPayload);

    GameAnalyticsAccount _account;
    CancellationToken _cancellationToken;
};

}  // namespace tandor
