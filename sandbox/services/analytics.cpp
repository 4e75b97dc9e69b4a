/*
 * Takes analytics posts whose raw body is signed with a shared secret, and logs the events that
 * they carry. Both handlers go through VerifiedBody first, so nothing is parsed or logged until
 * the game key and the signature match.
 */
#include "platform/base/crypto.h"
#include "sandbox/backend/event_log.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

Json VerifiedBody(const World& world, const Request& request, const std::string& gameKey) {
    // The signature covers the bytes as they arrived, so it is computed before parsing. JSON
    // written out again could differ in spacing and no longer match. The header must hold the bare
    // Base64 digest.
    const std::string signature = ToBase64(HmacSha256(world.secrets.analyticsSecretKey, request.body));
    if (gameKey != world.secrets.analyticsGameKey || !SecretsEqual(request.Header("authorization"), signature)) {
        throw HttpError(401, "The game key or the signature is not valid.");
    }
    return BodyOf(request, world.Rule("analyticsMaxBytes"));
}

Response Init(World& world, const Request& request, const std::string& gameKey) {
    const Json body = VerifiedBody(world, request, gameKey);
    for (const char* key : {"platform", "os_version", "sdk_version"}) Fields{body}.Text(key);
    return JsonResponse(Json::Object({{"enabled", true}, {"server_ts", world.now}, {"flags", Json::Array()}}));
}

Response ReceiveEvents(World& world, const Request& request, const std::string& gameKey) {
    const Json events = VerifiedBody(world, request, gameKey);
    // An empty list passes and gets the same empty object as a list that was logged.
    if (!events.IsArray()) throw HttpError(400, "A list of events was expected.");
    for (const Json& event : events.Items()) {
        Fields{event}.FilledText("category");
        if (!FitsTheLog(event)) throw HttpError(413, "An event is too large.");
        LogEvent(world, EventLog::Analytics, event);
    }
    return JsonResponse(Json::Object());
}

}  // namespace

void AddAnalyticsRoutes(Router& router) {
    router.Add({"analyticsInit", "POST", "/analytics/v2/{0}/init", Init});
    router.Add({"analyticsEvents", "POST", "/analytics/v2/{0}/events", ReceiveEvents});
}

}  // namespace tandor::sandbox
