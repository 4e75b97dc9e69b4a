#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/json/value.h"
#include "sandbox/http/message.h"

namespace tandor::sandbox {

/// Answers 400 for a text that is not JSON, holds a comment, or is nested absurdly deep.
Json ParseJson(const std::string& text);

/// The largest JSON body that a route takes, unless it says otherwise. The client's largest, a matchmaking ticket,
/// is a few kilobytes.
constexpr std::size_t MAX_JSON_BODY_BYTES = 64 << 10;

/// A request's JSON body; an empty object when it has none. Answers 413 for a body larger than the limit.
Json BodyOf(const Request& request, std::size_t maxBytes = MAX_JSON_BODY_BYTES);

Response JsonResponse(const Json& body);

/// A value of the sandbox's own, which must be of the type asked for. Each throws JsonError.
std::string TextOf(const Json& value);
int64_t IntegerOf(const Json& value);
bool FlagOf(const Json& value);

/// The object with the members of `changes` set over its own: a changed key keeps its place, a new one goes last.
Json Updated(Json object, const Json& changes);

/// A view of a JSON object from a request, which answers 400 when a field is missing or of the wrong type.
class Fields {
public:
    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    const Json& Whole() const { return *_object; }

    std::string Text(const char* key) const;
    /// A name or an id: not empty, and answers 413 when it is longer than any that the client sends.
    std::string FilledText(const char* key) const;
    int64_t Integer(const char* key) const;
    bool Flag(const char* key) const;
    Fields Object(const char* key) const;
    const Json& List(const char* key) const;
    std::vector<std::string> Texts(const char* key) const;

    /// Reads a list of numbers from 0 to 255.
    std::string Bytes(const char* key) const;

private:
    const Json& Field(const char* key, bool (Json::*hasType)() const, const char* type) const;

    const Json* _object;
};

}  // namespace tandor::sandbox
