/*
 * Reads one key of a JSON object as a text, a flag, a number or a fixed-point value: each typed
 * function hands its type to GetValue, which lets TryGetJsonValue look for the key and log its
 * absence, and leaves the conversion and its errors to JsonEntry.
 */
#include "client/content/balancing/json_helper.h"

#include "client/content/balancing/json_entry.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

template <class T>
T GetValue(const Json& object, std::string_view key, std::string_view source) {
    // Built before the lookup, so that something other than an object throws here instead of being
    // logged as a missing key.
    const JsonEntry entry(object, source);
    // Only an absent key falls back to T{}. A key that is found but holds null goes on to
    // Required, which throws.
    return JsonHelper::TryGetJsonValue(object, key, source) ? entry.Required<T>(key) : T{};
}

}  // namespace

const Json* JsonHelper::TryGetJsonValue(const Json& object, std::string_view key, std::string_view source) {
    const Json* value = object.Find(key);
    if (!value)
        Log::Error(source.empty() ? "Missing Json key: {0}" : "Missing Json key: {0}, Source: {1}", key, source);
    return value;
}

std::string JsonHelper::GetValueString(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<std::string>(object, key, source);
}

bool JsonHelper::GetValueBool(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<bool>(object, key, source);
}

std::int32_t JsonHelper::GetValueInt(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<std::int32_t>(object, key, source);
}

std::uint8_t JsonHelper::GetValueByte(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<std::uint8_t>(object, key, source);
}

float JsonHelper::GetValueFloat(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<float>(object, key, source);
}

sim::Fixed JsonHelper::GetValueFixed(const Json& object, std::string_view key, std::string_view source) {
    return GetValue<sim::Fixed>(object, key, source);
}

}  // namespace tandor
