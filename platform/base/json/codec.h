#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include "platform/base/json/input.h"
#include "platform/base/json/value.h"

namespace tandor {

/// What is written for an optional that holds nothing.
enum class JsonUnset {
    Null,
    /// The empty value of its type: "", [], 0, or a record of such values.
    Empty,
};

/// Gives a field another key than its name. A record lists these in `static constexpr JsonKey JSON_KEYS[]`.
struct JsonKey {
    std::string_view field;
    std::string_view key;
};

/// Converts one type. Specialise it, with these two functions, for a type that has a form of its own:
///
///     static void Read(const JsonInput& input, T& value);
///     static Json Write(const T& value, JsonUnset unset);
template <class T>
struct JsonCodec;

namespace json_detail {

template <class T>
void Read(const JsonInput& input, T& value) {
    JsonCodec<T>::Read(input, value);
}

template <class T>
Json Write(const T& value, JsonUnset unset) {
    return JsonCodec<T>::Write(value, unset);
}

template <class T>
inline constexpr std::int64_t MIN = std::numeric_limits<T>::min();
template <class T>
inline constexpr std::int64_t MAX = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>::max();

template <template <class...> class List, class... Enumerators>
constexpr std::array<JsonEnumerator, sizeof...(Enumerators)> ListEnumerators(List<Enumerators...>) {
    return {JsonEnumerator{Enumerators::name, static_cast<std::int64_t>(Enumerators::value)}...};
}

template <class Enum>
inline constexpr auto ENUMERATORS = ListEnumerators(boost::describe::describe_enumerators<Enum>{});

template <class Class, class Type>
Class OwnerOf(Type Class::*);

/// Looks for the field among the JSON_KEYS of the record, and then of the base that declares it.
template <class Record, class Field>
constexpr std::string_view KeyOf() {
    using Owner = decltype(OwnerOf(Field::pointer));
    if constexpr (requires { Record::JSON_KEYS; }) {
        for (const JsonKey& renamed : Record::JSON_KEYS) {
            if (renamed.field == Field::name) return renamed.key;
        }
    }
    if constexpr (!std::is_same_v<Owner, Record>) return KeyOf<Owner, Field>();
    return Field::name;
}

template <class Record, class... Fields>
constexpr bool KeysNameFields() {
    if constexpr (requires { Record::JSON_KEYS; }) {
        for (const JsonKey& renamed : Record::JSON_KEYS) {
            if (((renamed.field != Fields::name) && ...)) return false;
        }
    }
    return true;
}

template <class Record, class FieldList>
struct RecordCodec;

template <class Record, template <class...> class List, class... Fields>
struct RecordCodec<Record, List<Fields...>> {
    static_assert(KeysNameFields<Record, Fields...>(), "JSON_KEYS names a field that is not in the field list");
    static constexpr std::array<std::string_view, sizeof...(Fields)> KEYS = {KeyOf<Record, Fields>()...};

    static void Read(const JsonInput& input, [[maybe_unused]] Record& record) {
        input.RequireRecord(KEYS);
        [[maybe_unused]] std::size_t index = 0;
        (ReadField(input.Field(KEYS[index++], KEYS), record.*Fields::pointer), ...);
    }

    static Json Write([[maybe_unused]] const Record& record, [[maybe_unused]] JsonUnset unset) {
        Json object = Json::Object();
        [[maybe_unused]] std::size_t index = 0;
        (object.Set(KEYS[index++], json_detail::Write(record.*Fields::pointer, unset)), ...);
        return object;
    }

    template <class T>
    static void ReadField(const std::optional<JsonInput>& input, T& value) {
        if (input) json_detail::Read(*input, value);
    }
};

template <class T>
concept Record = !std::is_enum_v<T> && boost::describe::has_describe_members<T>::value;

template <class T>
concept Map = !Record<T> && requires { typename T::mapped_type; };

template <class T>
concept SharedPointer = requires { typename T::weak_type; };

/// A value with a text form that it can read back, such as a Guid or a DateTime.
template <class T>
concept Parsable = !Record<T> && requires(const T value) {
    { T::Parse(value.ToString()) } -> std::same_as<std::optional<T>>;
};

}  // namespace json_detail

template <>
struct JsonCodec<Json> {
    static void Read(const JsonInput& input, Json& value) { value = input.Value(); }
    static Json Write(const Json& value, JsonUnset) { return value; }
};

template <>
struct JsonCodec<bool> {
    static void Read(const JsonInput& input, bool& value) { value = input.Bool(); }
    static Json Write(bool value, JsonUnset) { return value; }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const JsonInput& input, std::string& value) { value = input.Text(); }
    static Json Write(const std::string& value, JsonUnset) { return value; }
};

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& value) {
        value = static_cast<T>(input.Integer(json_detail::MIN<T>, json_detail::MAX<T>));
    }
    static Json Write(T value, JsonUnset) { return value; }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& value) {
        value = static_cast<T>(input.Real(std::numeric_limits<T>::max()));
    }
    static Json Write(T value, JsonUnset) { return value; }
};

/// Read by name or number, written as a number.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(const JsonInput& input, T& value) {
        using namespace json_detail;
        value = static_cast<T>(input.Enumerator(ENUMERATORS<T>, MIN<Number>, MAX<Number>));
    }
    static Json Write(T value, JsonUnset) { return static_cast<Number>(value); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const JsonInput& input, std::optional<T>& value) {
        if (input.Value().IsNull()) return value.reset();
        json_detail::Read(input, value ? *value : value.emplace(T{}));
    }
    static Json Write(const std::optional<T>& value, JsonUnset unset) {
        if (value) return json_detail::Write(*value, unset);
        return unset == JsonUnset::Empty ? json_detail::Write(T{}, unset) : Json();
    }
};

template <json_detail::SharedPointer T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& value) {
        if (input.Value().IsNull()) return value.reset();
        value.reset(new typename T::element_type{});
        json_detail::Read(input, *value);
    }
    static Json Write(const T& value, JsonUnset unset) { return value ? json_detail::Write(*value, unset) : Json(); }
};

/// A null that a lenient reader meets in a list of records stands for no record, and is left out.
template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const JsonInput& input, std::vector<T>& list) {
        list.clear();
        for (std::size_t index = 0, count = input.ItemCount(); index < count; ++index) {
            const JsonInput entry = input.Item(index);
            if constexpr (json_detail::Record<T> || json_detail::SharedPointer<T>) {
                if (entry.IsToleratedNull()) continue;
            }
            T item{};
            json_detail::Read(entry, item);
            list.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& list, JsonUnset unset) {
        Json array = Json::Array();
        for (const T& item : list) array.Append(json_detail::Write(item, unset));
        return array;
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Read(const JsonInput& input, std::array<T, N>& list) {
        if (input.ItemCount() != N) input.Expected("a list of " + std::to_string(N));
        for (std::size_t index = 0; index < N; ++index) json_detail::Read(input.Item(index), list[index]);
    }
    static Json Write(const std::array<T, N>& list, JsonUnset unset) {
        return json_detail::Write(std::vector<T>(list.begin(), list.end()), unset);
    }
};

/// Any map whose keys are texts, numbers or enumerators.
template <json_detail::Map T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& map) {
        map.clear();
        for (std::size_t index = 0, count = input.MemberCount(); index < count; ++index) {
            Json keyText;
            typename T::key_type key{};
            json_detail::Read(input.MemberKey(index, keyText), key);
            json_detail::Read(input.Member(index), map[key]);
        }
    }
    static Json Write(const T& map, JsonUnset unset) {
        std::vector<JsonMember> members;
        for (const auto& [key, value] : map) {
            const Json keyValue = json_detail::Write(key, unset);
            members.push_back({JsonInput(keyValue, JsonReading::Lenient).Text(), json_detail::Write(value, unset)});
        }
        return Json::Object(std::move(members));
    }
};

template <json_detail::Parsable T>
struct JsonCodec<T> {
    static void Read(const JsonInput& input, T& value) {
        const std::optional<T> parsed = T::Parse(input.Text());
        if (!parsed) input.Expected("a text of the right form");
        value = *parsed;
    }
    static Json Write(const T& value, JsonUnset) { return value.ToString(); }
};

/// A record's public fields, those of its bases first.
template <json_detail::Record T>
struct JsonCodec<T>
    : json_detail::RecordCodec<
          T, boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>> {};

}  // namespace tandor
