#include "client/backend/general/utility_rest_api.h"

#include "platform/base/time.h"

namespace tandor {
namespace {

constexpr int SESSION_EXPIRED = 29;

struct ServerTimeData {
    std::optional<std::int64_t> timestamp;
};
BOOST_DESCRIBE_STRUCT(ServerTimeData, (), (timestamp))

}  // namespace

Task<EnvelopeResponse<AlphaTestWindowData>> UtilityRestAPI::GetAlphaTestWindow(std::string endpoint) {
    Log::Info(" Alpha Test Window....");
    const auto reply = co_await Request<AlphaTestWindowData>(endpoint, {}, GET);
    reply.LogDelivery("Alpha Test Window successfully done: {0}", "Alpha Test Window: network error {0}");
    co_return WithEnvelope(reply.delivered, reply);
}

Task<EnvelopeResponse<PVPOpenWindowsData>> UtilityRestAPI::GetPvpOpenWindow(std::string endpoint) {
    Log::Info("Get Pvp Open Window....");
    const auto reply = co_await Request<PVPOpenWindowsData>(endpoint, {}, GET);
    co_return WithEnvelope(reply.delivered, reply);
}

Task<std::int64_t> UtilityRestAPI::GetCurrentTimeSeconds(std::string endpoint) {
    const auto reply = co_await Request<ServerTimeData>(endpoint, {}, GET);
    if (reply.data && reply.data->timestamp) co_return *reply.data->timestamp;

    Log::Error("[GetServerCurrentTime] Failed: {0}", reply.transportError);
    co_return Time::Utc().UnixSeconds();
}

Task<GenericAsyncResponse<TreasuryWalletData>> UtilityRestAPI::GetTreasuryWallet(std::string endpoint) {
    Log::Info(" Get Treasury Wallet....");
    auto reply = co_await Request<TreasuryWalletData>(endpoint);
    reply.RequireData();
    if (reply.delivered) Log::Info("Get Treasury Wallet successfully done: {0}", reply);

    const char* refusal =
        reply.errorCode == SESSION_EXPIRED ? "errorCode 29 {2} Please restart and try again" : "unknown error{2}";
    co_return {reply.Succeeded(), reply.Message("", refusal, "Get Treasury Wallet: network error {0}"), reply.Result()};
}

}  // namespace tandor
