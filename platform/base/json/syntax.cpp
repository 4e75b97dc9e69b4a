// The only file that sees the JSON library, whose header takes seconds to compile.
#include <algorithm>
#include <limits>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/json/value.h"

namespace tandor {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Names the place of a fault by line and column, counted from the library's position, which is one past it.
[[noreturn]] void FailAt(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::max<std::size_t>(position, 1) - 1);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto column = before.size() - (before.rfind('\n') + 1) + 1;
    const char* fault = position > text.size() ? "Unexpected end of JSON" : "Malformed JSON";
    throw JsonError(fmt::format("{} at line {}, column {}", fault, line, column));
}

/// Builds a value from the parser's events, without recursion.
class ValueBuilder : public nlohmann::json_sax<LibraryJson> {
public:
    explicit ValueBuilder(std::string_view text) : _text(text) {}

    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return value <= std::numeric_limits<std::int64_t>::max() ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(Json::Object(std::move(_open.back().members))); }
    bool end_array() override { return Close(Json::Array(std::move(_open.back().items))); }

    bool key(std::string& key) override {
        Container& object = _open.back();
        const auto [entry, isNew] = object.indexByKey.try_emplace(key, object.members.size());
        if (isNew) object.members.push_back({std::move(key), nullptr});
        object.current = entry->second;
        return true;
    }

    // The library's own message quotes the input, so only its position is used.
    bool parse_error(std::size_t position, const std::string&, const LibraryJson::exception&) override {
        FailAt(_text, position);
    }

private:
    struct Container {
        std::vector<Json> items;
        std::vector<JsonMember> members;
        std::unordered_map<std::string, std::size_t> indexByKey;
        std::size_t current = 0;
    };

    bool Open() {
        if (_open.size() == Json::MAX_DEPTH) throw JsonError(fmt::format("JSON nested deeper than {}", _open.size()));
        _open.emplace_back();
        return true;
    }

    bool Close(Json container) {
        _open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.members.empty()) {
            parent.items.push_back(std::move(value));
        } else {
            parent.members[parent.current].value = std::move(value);
        }
        return true;
    }

    std::string_view _text;
    std::vector<Container> _open;
    Json _result;
};

}  // namespace

/// Hands a value to the library's serialiser.
struct JsonTextWriter {
    static std::string Write(const Json& value, int indent) {
        return Convert(value).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
    }

    static LibraryJson Convert(const Json& value) {
        switch (value._kind) {
            case Json::Kind::Null: break;
            case Json::Kind::Bool: return value._integer != 0;
            case Json::Kind::Integer: return value._integer;
            case Json::Kind::Real: return value._real;
            case Json::Kind::Text: return value._text;
            case Json::Kind::Array: {
                LibraryJson::array_t array;
                for (const Json& item : value._items) array.push_back(Convert(item));
                return array;
            }
            case Json::Kind::Object: {
                LibraryJson::object_t object;
                object.reserve(value._members.size());
                for (const JsonMember& member : value._members) object.emplace_back(member.key, Convert(member.value));
                return object;
            }
        }
        return nullptr;
    }
};

Json Json::Parse(std::string_view text) {
    // The library takes a NUL byte for the end of the text and would ignore whatever follows it. JSON has no place
    // for one, since a text must escape it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) FailAt(text, nul + 1);
    ValueBuilder builder(text);
    LibraryJson::sax_parse(text, &builder, LibraryJson::input_format_t::json, /*strict=*/true,
                           /*ignore_comments=*/true);
    return builder.TakeResult();
}

std::string Json::ToString() const {
    return JsonTextWriter::Write(*this, -1);
}

std::string Json::ToIndentedString() const {
    return JsonTextWriter::Write(*this, 2);
}

}  // namespace tandor
