#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/http/message.h"

namespace tandor::sandbox {

using Json = nlohmann::ordered_json;

/// Answers 400 for a text that is not JSON or is nested absurdly deep.
Json ParseJson(const std::string& text);

/// A request's JSON body; an empty object when it has none.
Json BodyOf(const Request& request);

Response JsonResponse(const Json& body);

/// A view of a JSON object from a request, which answers 400 when a field is missing or of the wrong type.
class Fields {
public:
    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    const Json& Whole() const { return *_object; }

    std::string Text(const char* key) const;
    std::string FilledText(const char* key) const;
    int64_t Integer(const char* key) const;
    bool Flag(const char* key) const;
    Fields Object(const char* key) const;
    const Json& List(const char* key) const;
    std::vector<std::string> Texts(const char* key) const;

    /// Reads a list of numbers from 0 to 255.
    std::string Bytes(const char* key) const;

private:
    const Json& Field(const char* key, bool (Json::*hasType)() const noexcept, const char* type) const;

    const Json* _object;
};

}  // namespace tandor::sandbox
