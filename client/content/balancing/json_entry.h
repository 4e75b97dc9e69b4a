#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/sim/values/fixed.h"

namespace tandor {

/// One object of a balancing file. Its format errors are `JsonError`s that name the entry and the key.
class JsonEntry {
public:
    JsonEntry(const Json& object, std::string_view place) : _object(object), _place(place) {
        if (!object.IsObject()) throw JsonError(Format("{0}: expected an object", place));
    }

    /// The objects of a file that is a list of them.
    static std::vector<JsonEntry> ListOf(const Json& array, std::string_view file) {
        if (!array.IsArray()) throw JsonError(Format("{0}: expected a list", file));
        std::vector<JsonEntry> entries;
        for (const Json& item : array.Items()) entries.emplace_back(item, Format("{0}[{1}]", file, entries.size()));
        return entries;
    }

    bool Has(std::string_view key) const { return _object.Contains(key); }

    /// Numbers and booleans may be written as texts; enumerations are their exact names.
    template <class T>
    T Required(std::string_view key) const {
        if (_object[key].IsNull()) Reject(key, "a value is required");
        try {
            return Convert<T>(_object[key]);
        } catch (const JsonError& error) {
            Reject(key, error.what());
        }
    }

    /// Zero or empty for a key that is missing or null.
    template <class T>
    T Optional(std::string_view key) const {
        return _object[key].IsNull() ? T{} : Required<T>(key);
    }

    [[noreturn]] void Reject(std::string_view key, std::string_view reason) const {
        throw JsonError(Format("{0}.{1}: {2}", _place, key, reason));
    }

private:
    template <class T>
    static T Convert(const Json& value) {
        if constexpr (std::same_as<T, sim::Fixed>) {
            return sim::Fixed::FromFloat(value.As<float>());
        } else {
            return FromJson<T>(value, std::is_enum_v<T> ? JsonReading::Strict : JsonReading::Lenient);
        }
    }

    const Json& _object;
    std::string _place;
};

}  // namespace tandor
