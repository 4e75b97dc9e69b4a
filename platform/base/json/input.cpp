#include "platform/base/json/input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace tandor {
namespace {

using Kind = Json::Kind;

bool Lists(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Integer:
        case Kind::Real: return "a number";
        case Kind::Text: return "a text";
        case Kind::Array: return "a list";
        case Kind::Object: return "an object";
    }
    return "";
}

}  // namespace

bool JsonInput::Bool() const {
    if (_value->IsBool()) return _value->_integer != 0;
    if (!IsStrict()) {
        if (_value->_kind == Kind::Integer) return _value->_integer != 0;
        if (EqualsIgnoreCase(_value->_text, "true")) return true;
        if (EqualsIgnoreCase(_value->_text, "false")) return false;
    }
    Expected("true or false");
}

std::int64_t JsonInput::Integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> value;
    if (_value->_kind == Kind::Integer) value = _value->_integer;
    if (!value && !IsStrict()) value = ParseNumber<std::int64_t>(_value->_text);
    if (!value) {
        // Beyond 2^53 a real number no longer names one whole number.
        const auto real = TryReal();
        if (!real || *real != std::trunc(*real) || std::abs(*real) > 0x1p53) Expected("a whole number");
        value = static_cast<std::int64_t>(*real);
    }
    if (*value < min || *value > max) Expected(fmt::format("a whole number from {} to {}", min, max));
    return *value;
}

double JsonInput::Real(double largest) const {
    const auto value = TryReal();
    if (!value) Expected("a number");
    if (!(std::abs(*value) <= largest)) Expected("a number within range");
    return *value;
}

std::optional<double> JsonInput::TryReal() const {
    if (_value->_kind == Kind::Real) return _value->_real;
    if (_value->_kind == Kind::Integer) return static_cast<double>(_value->_integer);
    return IsStrict() ? std::nullopt : ParseNumber<double>(_value->_text);
}

std::string JsonInput::Text() const {
    if (_value->IsText()) return _value->_text;
    if (!IsStrict() && _value->IsNull()) return {};
    if (!IsStrict() && (_value->IsNumber() || _value->IsBool())) return _value->ToString();
    Expected("a text");
}

std::int64_t JsonInput::Enumerator(std::span<const JsonEnumerator> enumerators, std::int64_t min,
                                   std::int64_t max) const {
    const std::string& text = _value->_text;
    for (const auto& [name, value] : enumerators) {
        if (name == text) return value;
    }
    if (!IsStrict()) {
        for (const auto& [name, value] : enumerators) {
            if (EqualsIgnoreCase(name, text)) return value;
        }
        if (TryReal()) return Integer(min, max);
    }
    std::string names;
    for (const auto& enumerator : enumerators) names.append(names.empty() ? "" : ", ").append(enumerator.name);
    Expected("one of " + names);
}

std::size_t JsonInput::ItemCount() const {
    if (!_value->IsArray() && !IsToleratedNull()) Expected("a list");
    return _value->Items().size();
}

JsonInput JsonInput::Item(std::size_t index) const {
    return Child(_value->Items()[index], {}, index);
}

std::size_t JsonInput::MemberCount() const {
    if (!_value->IsObject() && !IsToleratedNull()) Expected("an object");
    return _value->Members().size();
}

// The keys of a map are input like any other, so only a strict reading names them.
JsonInput JsonInput::Member(std::size_t index) const {
    const JsonMember& member = _value->Members()[index];
    return Child(member.value, IsStrict() ? member.key : std::string_view{}, index);
}

JsonInput JsonInput::MemberKey(std::size_t index, Json& holder) const {
    holder = _value->Members()[index].key;
    JsonInput key = Member(index);
    key._value = &holder;
    // A key is always a text, even where it stands for a number.
    key._reading = JsonReading::Lenient;
    return key;
}

void JsonInput::RequireRecord(std::span<const std::string_view> keys) const {
    const std::size_t count = MemberCount();
    if (!IsStrict()) return;
    for (std::size_t index = 0; index < count; ++index) {
        if (!Lists(keys, _value->Members()[index].key)) throw JsonError("Unknown field " + Member(index).Path());
    }
}

std::optional<JsonInput> JsonInput::Field(std::string_view key, std::span<const std::string_view> keys) const {
    if (const Json* exact = _value->Find(key)) return Child(*exact, key, 0);
    for (const JsonMember& member : _value->Members()) {
        if (EqualsIgnoreCase(member.key, key) && !Lists(keys, member.key)) return Child(member.value, key, 0);
    }
    return std::nullopt;
}

void JsonInput::Expected(std::string_view what) const {
    const std::string place = _parent ? " at " + Path() : "";
    throw JsonError(fmt::format("Expected {}{}, found {}", what, place, KindName(_value->_kind)));
}

JsonInput JsonInput::Child(const Json& value, std::string_view name, std::size_t index) const {
    JsonInput child(value, _reading);
    child._parent = this;
    child._name = name;
    child._index = index;
    return child;
}

std::string JsonInput::Path() const {
    if (!_parent) return {};
    const std::string above = _parent->Path();
    if (_name.empty()) return fmt::format("{}[{}]", above, _index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _name);
}

}  // namespace tandor
