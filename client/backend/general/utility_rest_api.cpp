#include "client/backend/general/utility_rest_api.h"

#include "platform/base/time.h"

namespace tandor {
namespace {

struct ServerTimeData {
    std::optional<std::int64_t> timestamp;
};
BOOST_DESCRIBE_STRUCT(ServerTimeData, (), (timestamp))

}  // namespace

Task<EnvelopeResponse<PVPOpenWindowsData>> UtilityRestAPI::GetPvpOpenWindow(std::string endpoint) {
    Log::Info("Get Pvp Open Window....");
    co_return ReadPvpOpenWindow(co_await CallAPIAsync({}, endpoint, GET));
}

Task<std::int64_t> UtilityRestAPI::GetCurrentTimeSeconds(std::string endpoint) {
    co_return ReadCurrentTimeSeconds(co_await CallAPIAsync({}, endpoint, GET));
}

EnvelopeResponse<PVPOpenWindowsData> UtilityRestAPI::ReadPvpOpenWindow(const Exchange& exchange) {
    const auto reply = BackendReply<PVPOpenWindowsData>::Read(exchange);
    return WithEnvelope(reply.delivered, reply);
}

std::int64_t UtilityRestAPI::ReadCurrentTimeSeconds(const Exchange& exchange) {
    const auto reply = BackendReply<ServerTimeData>::Read(exchange);
    if (reply.data && reply.data->timestamp) return *reply.data->timestamp;

    Log::Error("[GetServerCurrentTime] Failed: {0}", reply.transportError);
    return Time::Utc().UnixSeconds();
}

}  // namespace tandor
