#pragma once

#include <string>
#include <string_view>

#include "platform/base/json/codec.h"
#include "platform/base/json/value.h"
#include "platform/base/ordered_map.h"

// JSON for records that list their fields once:
//
//     struct Ticket {
//         std::string deckId;
//         std::optional<std::vector<Region>> regions;
//
//         static constexpr JsonKey JSON_KEYS[] = {{"deckId", "di"}};  // Only where a key is not the field's name.
//     };
//     BOOST_DESCRIBE_STRUCT(Ticket, (), (deckId, regions))
//
// A template or a nested record says BOOST_DESCRIBE_CLASS(Name, (bases), (fields), (), ()) inside its body instead.
// Fields may be numbers, booleans, texts, described enumerations, records, optionals, shared pointers, vectors, arrays,
// maps (OrderedMap keeps the order of the keys), DateTime, Guid and free-form Json values.
namespace tandor {

template <class T>
Json ToJson(const T& value, JsonUnset unset = JsonUnset::Null) {
    return JsonCodec<T>::Write(value, unset);
}

/// Compact text in which an optional without a value is null.
template <class T>
std::string WriteJson(const T& value) {
    return ToJson(value).ToString();
}

/// Compact text in which an optional without a value is "", [] or whatever else is empty for its type.
template <class T>
std::string WriteJsonWithoutNulls(const T& value) {
    return ToJson(value, JsonUnset::Empty).ToString();
}

/// Overwrites the fields that the JSON has keys for and leaves the others. Throws JsonError.
template <class T>
void ReadJsonInto(const Json& json, T& value, JsonReading reading = JsonReading::Lenient) {
    JsonCodec<T>::Read(JsonInput(json, reading), value);
}

/// Fields without a key keep their defaults. Throws JsonError.
template <class T>
T FromJson(const Json& json, JsonReading reading = JsonReading::Lenient) {
    T value{};
    ReadJsonInto(json, value, reading);
    return value;
}

/// Reads what a server or peer sent (see JsonReading::Lenient). The text "null" is an error unless T is an optional or
/// a text. Throws JsonError.
template <class T>
T ReadJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

/// Reads a file of our own (see JsonReading::Strict). A JsonError begins with `source`, the name of the file.
template <class T>
T ReadStrictJson(std::string_view text, std::string_view source) {
    try {
        return FromJson<T>(Json::Parse(text), JsonReading::Strict);
    } catch (const JsonError& error) {
        throw JsonError(std::string(source) + ": " + error.what());
    }
}

template <class T>
T Json::As() const {
    return FromJson<T>(*this);
}

}  // namespace tandor
