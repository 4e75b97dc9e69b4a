#include "sandbox/http/fields.h"

namespace tandor::sandbox {
namespace {

constexpr int MAX_DEPTH = 32;

HttpError WrongField(const char* key, const char* type) {
    return {400, std::string{"The field "} + key + " must be " + type + "."};
}

}  // namespace

Json ParseJson(const std::string& text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw HttpError(400, "The JSON is nested too deeply.");
        return true;
    };
    Json value = Json::parse(text, limitDepth, false);
    if (value.is_discarded()) throw HttpError(400, "The text is not JSON.");
    return value;
}

Json BodyOf(const Request& request) {
    if (request.body.empty()) return Json::object();
    if (!request.Header("content-type").starts_with("application/json")) {
        throw HttpError(415, "The content type must be application/json.");
    }
    return ParseJson(request.body);
}

Response JsonResponse(const Json& body) {
    return {.body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Fields::Fields(const Json& object) : _object(&object) {
    if (!object.is_object()) throw HttpError(400, "A JSON object was expected.");
}

std::string Fields::Text(const char* key) const {
    return Field(key, &Json::is_string, "a text");
}

std::string Fields::FilledText(const char* key) const {
    std::string text = Text(key);
    if (text.empty()) throw WrongField(key, "filled");
    return text;
}

int64_t Fields::Integer(const char* key) const {
    return Field(key, &Json::is_number_integer, "an integer");
}

bool Fields::Flag(const char* key) const {
    return Field(key, &Json::is_boolean, "true or false");
}

Fields Fields::Object(const char* key) const {
    return Fields{Field(key, &Json::is_object, "an object")};
}

const Json& Fields::List(const char* key) const {
    return Field(key, &Json::is_array, "a list");
}

std::vector<std::string> Fields::Texts(const char* key) const {
    std::vector<std::string> texts;
    for (const Json& item : List(key)) {
        if (!item.is_string()) throw WrongField(key, "a list of texts");
        texts.push_back(item);
    }
    return texts;
}

std::string Fields::Bytes(const char* key) const {
    std::string bytes;
    for (const Json& item : List(key)) {
        if (!item.is_number_unsigned() || item.get<uint64_t>() > UINT8_MAX) throw WrongField(key, "a list of bytes");
        bytes.push_back(static_cast<char>(item.get<uint8_t>()));
    }
    return bytes;
}

const Json& Fields::Field(const char* key, bool (Json::*hasType)() const noexcept, const char* type) const {
    const auto found = _object->find(key);
    if (found == _object->end() || !((*found).*hasType)()) throw WrongField(key, type);
    return *found;
}

}  // namespace tandor::sandbox
