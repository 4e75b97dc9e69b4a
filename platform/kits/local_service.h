#pragma once

#include <string>

#include "platform/base/json/value.h"
#include "platform/base/task.h"

namespace tandor {

/// The server behind a local kit, which speaks plain JSON. A request that is lost, refused or unreadable throws.
class LocalService {
public:
    /// The paths follow the address directly.
    explicit LocalService(std::string url) : _url(std::move(url)) {}

    Task<Json> Get(const std::string& path) const;
    Task<Json> Post(const std::string& path, const Json& body) const;

private:
    std::string _url;
};

}  // namespace tandor
