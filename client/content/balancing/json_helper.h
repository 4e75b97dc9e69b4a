#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/json/value.h"
#include "platform/sim/values/fixed.h"

namespace tandor {

/// Reads keys that may be missing: such a key is logged as an error and reads as empty, false or zero. A value of the
/// wrong kind throws `JsonError`. `source` names the file in the log.
struct JsonHelper {
    /// Null when the key is missing.
    static const Json* TryGetJsonValue(const Json& object, std::string_view key, std::string_view source);

    static std::string GetValueString(const Json& object, std::string_view key, std::string_view source);
    static bool GetValueBool(const Json& object, std::string_view key, std::string_view source);
    static std::int32_t GetValueInt(const Json& object, std::string_view key, std::string_view source);
    static std::uint8_t GetValueByte(const Json& object, std::string_view key, std::string_view source);
    static float GetValueFloat(const Json& object, std::string_view key, std::string_view source);
    static sim::Fixed GetValueFixed(const Json& object, std::string_view key, std::string_view source);

    /// The same functions, bound to one object and its source.
    struct JsonConverter {
        const Json& Object;
        std::string_view Source;

        std::string GetString(std::string_view key) const { return GetValueString(Object, key, Source); }
        bool GetBool(std::string_view key) const { return GetValueBool(Object, key, Source); }
        std::int32_t GetInt(std::string_view key) const { return GetValueInt(Object, key, Source); }
        std::uint8_t GetByte(std::string_view key) const { return GetValueByte(Object, key, Source); }
        float GetFloat(std::string_view key) const { return GetValueFloat(Object, key, Source); }
        sim::Fixed GetFixed(std::string_view key) const { return GetValueFixed(Object, key, Source); }
    };
};

}  // namespace tandor
