#include "platform/base/json/value.h"

#include <charconv>

namespace tandor {
namespace {

double WithShortestDigits(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, std::int64_t integer) : _kind(kind), _integer(integer) {}
Json::Json(float value) : Json(WithShortestDigits(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking a copy first makes `json = json["data"]` safe.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    _text.swap(other._text);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, 0);
    array._items = std::move(items);
    return array;
}

Json Json::Object() {
    return Json(Kind::Object, 0);
}

Json Json::Object(std::vector<JsonMember> members) {
    Json object = Object();
    object._members = std::move(members);
    return object;
}

const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : _members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

const Json& Json::At(std::string_view key) const {
    const Json* found = Find(key);
    if (!found) throw JsonError("The object has no member " + std::string(key));
    return *found;
}

const Json& Json::At(std::size_t index) const {
    if (index >= _items.size()) throw JsonError("The list has no element " + std::to_string(index));
    return _items[index];
}

Json& Json::Set(std::string_view key, Json value) {
    Become(Kind::Object);
    for (JsonMember& member : _members) {
        if (member.key != key) continue;
        member.value = std::move(value);
        return *this;
    }
    _members.push_back({std::string(key), std::move(value)});
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [key](const JsonMember& member) { return member.key == key; });
}

Json& Json::Append(Json item) {
    Become(Kind::Array);
    _items.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const = default;

void Json::Become(Kind kind) {
    if (IsNull()) _kind = kind;
    if (_kind != kind) throw JsonError(kind == Kind::Array ? "The value is not a list" : "The value is not an object");
}

}  // namespace tandor
