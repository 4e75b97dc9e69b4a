/*
 * Reads the test windows, the server's time and the treasury wallet. The request coroutines await
 * the transport and return what their static readers make of the exchange. The readers differ in
 * how they treat trouble: the window readers pass the envelope on, the time reader falls back to
 * the device's clock, and the wallet reader words a message for the failure.
 */
#include "client/backend/general/utility_rest_api.h"

#include "platform/base/time.h"

namespace tandor {
namespace {

// The wallet's refusal text below spells this number out as well, so the two have to change
// together.
constexpr int SESSION_EXPIRED = 29;

// Optional, so that a reply without a time is not mistaken for the time 0.
struct ServerTimeData {
    std::optional<std::int64_t> timestamp;
};
BOOST_DESCRIBE_STRUCT(ServerTimeData, (), (timestamp))

}  // namespace

Task<EnvelopeResponse<AlphaTestWindowData>> UtilityRestAPI::GetAlphaTestWindow(std::string endpoint) {
    Log::Info(" Alpha Test Window....");
    co_return ReadAlphaTestWindow(co_await CallAPIAsync({}, endpoint, GET));
}

Task<EnvelopeResponse<PVPOpenWindowsData>> UtilityRestAPI::GetPvpOpenWindow(std::string endpoint) {
    Log::Info("Get Pvp Open Window....");
    co_return ReadPvpOpenWindow(co_await CallAPIAsync({}, endpoint, GET));
}

Task<std::int64_t> UtilityRestAPI::GetCurrentTimeSeconds(std::string endpoint) {
    co_return ReadCurrentTimeSeconds(co_await CallAPIAsync({}, endpoint, GET));
}

Task<GenericAsyncResponse<TreasuryWalletData>> UtilityRestAPI::GetTreasuryWallet(std::string endpoint) {
    Log::Info(" Get Treasury Wallet....");
    co_return ReadTreasuryWallet(co_await CallAPIAsync({}, endpoint, POST));
}

EnvelopeResponse<AlphaTestWindowData> UtilityRestAPI::ReadAlphaTestWindow(const Exchange& exchange) {
    const auto reply = BackendReply<AlphaTestWindowData>::Read(exchange);
    if (reply.delivered) {
        Log::Info("Alpha Test Window successfully done: {0}", reply.text);
    } else {
        Log::Error("Alpha Test Window: network error {0}", reply.transportError);
    }
    // The flag tells of delivery alone. A refusal has to be read from the envelope that goes with
    // it.
    return WithEnvelope(reply.delivered, reply);
}

EnvelopeResponse<PVPOpenWindowsData> UtilityRestAPI::ReadPvpOpenWindow(const Exchange& exchange) {
    const auto reply = BackendReply<PVPOpenWindowsData>::Read(exchange);
    return WithEnvelope(reply.delivered, reply);
}

std::int64_t UtilityRestAPI::ReadCurrentTimeSeconds(const Exchange& exchange) {
    const auto reply = BackendReply<ServerTimeData>::Read(exchange);
    // The timestamp alone decides, not the error code. A delivered reply that lacks one takes the
    // fallback below, just like a failed exchange.
    if (reply.data && reply.data->timestamp) return *reply.data->timestamp;

    Log::Error("[GetServerCurrentTime] Failed: {0}", reply.transportError);
    // Callers always get a usable number, but cannot tell from it whose clock it came from.
    return Time::Utc().UnixSeconds();
}

GenericAsyncResponse<TreasuryWalletData> UtilityRestAPI::ReadTreasuryWallet(const Exchange& exchange) {
    auto reply = BackendReply<TreasuryWalletData>::Read(exchange);
    reply.RequireData();
    if (reply.delivered) Log::Info("Get Treasury Wallet successfully done: {0}", reply.text);

    // Chosen after `RequireData`, so it sees the reply's final error code. Code 29 asks the player
    // to restart; other refusals share the general text.
    const char* refusal =
        reply.errorCode == SESSION_EXPIRED ? "errorCode 29 {2} Please restart and try again" : "unknown error{2}";
    // The chosen text serves for a refusal, and the last one for an exchange that never got a
    // reply.
    return {reply.Succeeded(), reply.Message("", refusal, "Get Treasury Wallet: network error {0}"), reply.Result()};
}

}  // namespace tandor
