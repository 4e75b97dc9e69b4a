/*
 * Turns request bodies into JSON and reads typed fields out of it, throwing HttpError for input
 * that does not fit. BodyOf checks size and content type, then ParseJson scans the raw text before
 * the real parse. A Fields views the parsed object without owning it, so that Json must outlive
 * the view and the references taken from it. The typed readers go through Field, which checks
 * presence and type before a value is converted.
 */
#include "sandbox/http/fields.h"

#include <limits>
#include <string_view>

#include "platform/base/json/input.h"

namespace tandor::sandbox {
namespace {

constexpr int MAX_DEPTH = 32;
/// Filled texts are names, ids, times and addresses, which the client keeps well under this.
constexpr std::size_t MAX_FILLED_TEXT_BYTES = 256;

HttpError WrongField(const char* key, const char* type) {
    return {400, std::string{"The field "} + key + " must be " + type + "."};
}

/// Looks at the text before it is parsed: a key or a value inside more than MAX_DEPTH lists and objects is too deep,
/// and a comment, which JSON does not have, is refused.
void RequirePlainShallowJson(std::string_view text) {
    // The characters that can begin a JSON value or key. Closing brackets are left out, so an
    // empty list at the limit still passes.
    constexpr std::string_view TOKEN_STARTS = "[{\"-0123456789tfn";
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char next = text[index];
        if (inText) {
            // Skips the escaped character, so that the quote in \" does not end the text.
            if (next == '\\') ++index;
            inText = next != '"';
            continue;
        }
        // Outside a text, valid JSON has no slash, so one is enough to refuse a comment.
        if (next == '/') throw HttpError(400, "The text is not JSON.");
        // Tested before the bracket is counted: the 33rd nested "[" arrives at depth 32 and
        // passes, but a value or a 34th "[" inside it meets depth 33 and is refused.
        if (depth > MAX_DEPTH && TOKEN_STARTS.find(next) != std::string_view::npos) {
            throw HttpError(400, "The JSON is nested too deeply.");
        }
        if (next == '[' || next == '{') ++depth;
        if (next == ']' || next == '}') --depth;
        inText = next == '"';
    }
}

}  // namespace

Json ParseJson(const std::string& text) {
    RequirePlainShallowJson(text);
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        throw HttpError(400, "The text is not JSON.");
    }
}

Json BodyOf(const Request& request, std::size_t maxBytes) {
    if (request.body.size() > maxBytes) throw HttpError(413, "The request is too large.");
    // Comes before the content type check, so a request without a body needs no such header.
    if (request.body.empty()) return Json::Object();
    // Compares only the start, so that a suffix such as "; charset=utf-8" is accepted.
    if (!request.Header("content-type").starts_with("application/json")) {
        throw HttpError(415, "The content type must be application/json.");
    }
    return ParseJson(request.body);
}

Response JsonResponse(const Json& body) {
    return {.body = body.ToString()};
}

std::string TextOf(const Json& value) {
    return JsonInput(value, JsonReading::Strict).Text();
}

int64_t IntegerOf(const Json& value) {
    return JsonInput(value, JsonReading::Strict)
        .Integer(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

bool FlagOf(const Json& value) {
    return JsonInput(value, JsonReading::Strict).Bool();
}

Json Updated(Json object, const Json& changes) {
    // `object` is the function's own value, so a caller that passes an lvalue keeps its original
    // unchanged.
    for (const JsonMember& change : changes.Members()) object.Set(change.key, change.value);
    return object;
}

Fields::Fields(const Json& object) : _object(&object) {
    if (!object.IsObject()) throw HttpError(400, "A JSON object was expected.");
}

std::string Fields::Text(const char* key) const {
    return TextOf(Field(key, &Json::IsText, "a text"));
}

std::string Fields::FilledText(const char* key) const {
    std::string text = Text(key);
    if (text.empty()) throw WrongField(key, "filled");
    // Counts bytes, not characters: 256 pass and 257 are refused.
    if (text.size() > MAX_FILLED_TEXT_BYTES) throw HttpError(413, std::string{"The field "} + key + " is too long.");
    return text;
}

int64_t Fields::Integer(const char* key) const {
    return IntegerOf(Field(key, &Json::IsInteger, "an integer"));
}

bool Fields::Flag(const char* key) const {
    return FlagOf(Field(key, &Json::IsBool, "true or false"));
}

Fields Fields::Object(const char* key) const {
    return Fields{Field(key, &Json::IsObject, "an object")};
}

const Json& Fields::List(const char* key) const {
    return Field(key, &Json::IsArray, "a list");
}

std::vector<std::string> Fields::Texts(const char* key) const {
    std::vector<std::string> texts;
    for (const Json& item : List(key).Items()) {
        if (!item.IsText()) throw WrongField(key, "a list of texts");
        texts.push_back(TextOf(item));
    }
    return texts;
}

std::string Fields::Bytes(const char* key) const {
    std::string bytes;
    for (const Json& item : List(key).Items()) {
        // A non-integer becomes -1, so the one range check below refuses it along with numbers
        // such as 256.
        const int64_t byte = item.IsInteger() ? IntegerOf(item) : -1;
        if (byte < 0 || byte > UINT8_MAX) throw WrongField(key, "a list of bytes");
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// `hasType` is the Json test that the value must pass. A missing key and a wrong type give the
// same 400. The reference returned is to the found value itself, not to a copy.
const Json& Fields::Field(const char* key, bool (Json::*hasType)() const, const char* type) const {
    const Json* found = _object->Find(key);
    if (!found || !(found->*hasType)()) throw WrongField(key, type);
    return *found;
}

}  // namespace tandor::sandbox
