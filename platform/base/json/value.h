#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tandor {

/// A text that is not JSON, or a value that does not fit. It gives the kind of fault and its place, and does not
/// quote the input, which may hold a token.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct JsonMember;

/// Any JSON value. Objects keep the order of their keys.
///
///     Json body = Json::Object({{"playerId", id}, {"cards", Json::Array({1, 2})}});
///     int code = Json::Parse(reply)["errorCode"].As<int>();
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    /// Parsing refuses arrays and objects that are nested deeper than this.
    static constexpr std::size_t MAX_DEPTH = 64;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto value) : Json(Kind::Bool, value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}
    /// Keeps the shortest digits that give this float back: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    /// The keys must differ from each other.
    static Json Object(std::vector<JsonMember> members);

    /// Comments are skipped, and of two equal keys the later value holds. Throws JsonError.
    static Json Parse(std::string_view text);
    /// Compact JSON text. Bytes that are not UTF-8 become U+FFFD.
    std::string ToString() const;
    std::string ToIndentedString() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    /// A number written without a fraction or an exponent, that fits 64 bits.
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// The value as a number, text, list, record or anything else that json.h reads, leniently. Throws JsonError.
    template <class T>
    T As() const;

    /// The elements of an array; other kinds have none.
    const std::vector<Json>& Items() const { return _items; }
    /// The members of an object; other kinds have none.
    const std::vector<JsonMember>& Members() const { return _members; }

    /// The member with exactly this key, or nullptr.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member with exactly this key, or the null value, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;
    /// The member with exactly this key, which must be there. Throws JsonError.
    const Json& At(std::string_view key) const;
    /// An element of an array, which must be there. Throws JsonError.
    const Json& At(std::size_t index) const;

    /// Adds or replaces a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// A null value becomes an array first.
    Json& Append(Json item);

    /// Objects are equal only with their keys in the same order.
    bool operator==(const Json& other) const;

private:
    friend class JsonInput;
    friend struct JsonTextWriter;

    Json(Kind kind, std::int64_t integer);
    void Become(Kind kind);

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<JsonMember> _members;
};

/// One key of a JSON object with its value.
struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace tandor
