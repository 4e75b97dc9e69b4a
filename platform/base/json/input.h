#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/json/value.h"

namespace tandor {

enum class JsonReading {
    /// For what others send. Keys match in any letter case, unknown keys are ignored, numbers, texts and booleans
    /// stand in for each other where that loses nothing, and null empties a text, list or map.
    Lenient,
    /// For our own files. Every key and type must be exact, enumerations go by name, and errors may quote a key.
    Strict,
};

/// An enumerator as JSON knows it.
struct JsonEnumerator {
    std::string_view name;
    std::int64_t value;
};

/// A JSON value that is being read into a C++ one, with the place where it stands, which errors name.
/// Each reading function throws JsonError when the value is of another type.
class JsonInput {
public:
    JsonInput(const Json& value, JsonReading reading) : _value(&value), _reading(reading) {}

    const Json& Value() const { return *_value; }
    /// Whether this is a null that may stand for an empty text, list, map or record.
    bool IsToleratedNull() const { return _value->IsNull() && !IsStrict() && _parent; }

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Real(double largest) const;
    std::string Text() const;
    std::int64_t Enumerator(std::span<const JsonEnumerator> enumerators, std::int64_t min, std::int64_t max) const;

    std::size_t ItemCount() const;
    JsonInput Item(std::size_t index) const;

    std::size_t MemberCount() const;
    JsonInput Member(std::size_t index) const;
    /// A member's key, to be read like a value; `holder` keeps it alive.
    JsonInput MemberKey(std::size_t index, Json& holder) const;

    /// Checks that this is an object and, when strict, that it has no key but these.
    void RequireRecord(std::span<const std::string_view> keys) const;
    /// The member for the field with one of the record's `keys`, if there is one.
    std::optional<JsonInput> Field(std::string_view key, std::span<const std::string_view> keys) const;

    /// Throws a JsonError that says what was expected here, such as "a colour".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    JsonInput Child(const Json& value, std::string_view name, std::size_t index) const;
    bool IsStrict() const { return _reading == JsonReading::Strict; }
    std::optional<double> TryReal() const;
    std::string Path() const;

    const Json* _value;
    JsonReading _reading;
    const JsonInput* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

}  // namespace tandor
