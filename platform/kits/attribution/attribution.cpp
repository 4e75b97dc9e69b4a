/*
 * Records named events and purchases as JSON entries in a file of the player's profile, and passes
 * resolved links to a single handler. Event and Revenue both end in Record, which reads the stored
 * list, appends an entry with the time, user id and properties of that moment, and saves the file
 * at once. The id, properties and handler are held in memory only, so they must be set before the
 * events that should carry them.
 */
#include "platform/kits/attribution/attribution.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/time.h"
#include "platform/engine/storage/key_value_file.h"
#include "platform/engine/storage/profile.h"

namespace tandor {
namespace {

constexpr std::size_t MAX_RECORDED_EVENTS = 200;
constexpr const char* EVENTS_KEY = "events";

struct State {
    State() {
        // Members are initialised before this body runs, so the file can already be read here.
        // Null passes quietly, since nothing need have been recorded yet.
        const Json& events = file.Get(EVENTS_KEY);
        if (events.IsNull() || events.IsArray()) return;
        Log::Error("The {0} in {1} are not a list, and give way to those recorded from now on", EVENTS_KEY,
                   file.Path());
    }

    KeyValueFile file{Profile::DataFolder() + "/attribution.json"};
    std::string userId;
    Attribution::Arguments properties;
    Ref<IAttributionLinkHandler> linkHandler;
};

RunLocal<State> state;

void Record(const std::string& name, Json arguments) {
    std::vector<Json> events = Attribution::RecordedEvents();
    // With 200 events stored, the oldest goes first and the new one brings the list back to 200.
    if (events.size() >= MAX_RECORDED_EVENTS) events.erase(events.begin());
    events.push_back(Json::Object({{"name", name},
                                   {"time", Time::Utc().ToString()},
                                   {"arguments", std::move(arguments)},
                                   {"userId", state->userId},
                                   {"properties", ToJson(state->properties)}}));
    state->file.Set(EVENTS_KEY, Json::Array(std::move(events)));
    state->file.Save();
}

}  // namespace

void Attribution::Event(const std::string& name, const Arguments& arguments) {
    Record(name, ToJson(arguments));
}

void Attribution::Revenue(const AttributionRevenue& revenue) {
    Record("revenue", Json::Object({{"currency", revenue.currency},
                                    {"amount", revenue.amount},
                                    {"productSku", revenue.productSku},
                                    {"productName", revenue.productName},
                                    {"productCategory", revenue.productCategory},
                                    {"productQuantity", revenue.productQuantity},
                                    {"productPrice", revenue.productPrice}}));
}

void Attribution::SetCustomUserId(std::string userId) {
    state->userId = std::move(userId);
}

void Attribution::SetGlobalProperty(const std::string& key, std::string value) {
    state->properties[key] = std::move(value);
}

void Attribution::SetLinkHandler(Ref<IAttributionLinkHandler> handler) {
    state->linkHandler = std::move(handler);
}

void Attribution::ResolveLink(const AttributionLink& link) {
    // With no handler set the link is dropped, and a handler set later does not receive it.
    if (state->linkHandler) state->linkHandler->OnLinkResolved(link);
}

std::vector<Json> Attribution::RecordedEvents() {
    return state->file.Get(EVENTS_KEY).Items();
}

}  // namespace tandor
