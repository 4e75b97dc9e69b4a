#pragma once

#include <optional>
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
    JsonEntry(const Json& object, std::string_view place) : JsonEntry(object, place, std::nullopt) {}

    /// The objects of a file that is a list of them.
    static std::vector<JsonEntry> ListOf(const Json& array, std::string_view file) {
        if (!array.IsArray()) throw JsonError(Format("{0}: expected a list", file));
        std::vector<JsonEntry> entries;
        entries.reserve(array.Items().size());
        for (const Json& item : array.Items()) entries.push_back(JsonEntry(item, file, entries.size()));
        return entries;
    }

    bool Has(std::string_view key) const { return _object.Contains(key); }

    /// Numbers and booleans may be written as texts; enumerations are their exact names.
    template <class T>
    T Required(std::string_view key) const {
        return Read<T>(key, _object[key]);
    }

    /// Zero or empty for a key that is missing or null.
    template <class T>
    T Optional(std::string_view key) const {
        const Json& value = _object[key];
        return value.IsNull() ? T{} : Read<T>(key, value);
    }

    [[noreturn]] void Reject(std::string_view key, std::string_view reason) const {
        throw JsonError(Format("{0}.{1}: {2}", Place(), key, reason));
    }

private:
    /// An entry of a list is named by its index, which is written out only for an error.
    JsonEntry(const Json& object, std::string_view place, std::optional<std::size_t> index)
        : _object(object), _place(place), _index(index) {
        if (!object.IsObject()) throw JsonError(Format("{0}: expected an object", Place()));
    }

    std::string Place() const { return _index ? Format("{0}[{1}]", _place, *_index) : _place; }

    template <class T>
    T Read(std::string_view key, const Json& value) const {
        if (value.IsNull()) Reject(key, "a value is required");
        try {
            return Convert<T>(value);
        } catch (const JsonError& error) {
            Reject(key, error.what());
        }
    }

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
    std::optional<std::size_t> _index;
};

}  // namespace tandor
