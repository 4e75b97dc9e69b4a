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
    const auto reply = co_await Request<PVPOpenWindowsData>(endpoint, {}, GET);
    co_return WithEnvelope(reply.delivered, reply);
}

Task<std::int64_t> UtilityRestAPI::GetCurrentTimeSeconds(std::string endpoint) {
    const auto reply = co_await Request<ServerTimeData>(endpoint, {}, GET);
    if (reply.data && reply.data->timestamp) co_return *reply.data->timestamp;

    Log::Error("[GetServerCurrentTime] Failed: {0}", reply.transportError);
    co_return Time::Utc().UnixSeconds();
}

}  // namespace tandor
