#pragma once

#include <optional>
#include <vector>

#include "client/app/remote_config/config_entry.h"
#include "platform/base/task.h"

namespace tandor {

/// Where the remote configuration comes from: the backend's `RemoteConfigRestAPI` serves it.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;

    /// None when nothing could be read.
    virtual Task<std::optional<std::vector<ConfigEntry>>> GetAllConfigs() const = 0;
};

}  // namespace tandor
