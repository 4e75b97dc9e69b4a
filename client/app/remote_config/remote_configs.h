#pragma once

#include "client/app/remote_config/remote_config_records.h"
#include "client/app/remote_config/remote_config_service.h"
#include "client/app/service_locator.h"

namespace tandor {

/// How the client reads the remote configuration: `RemoteConfigs::Get<GameTimersConfig>()`.
class RemoteConfigs {
public:
    /// The defaults when the key was not received.
    template <class T>
    static T Get() {
        return ServiceLocator::Get<RemoteConfigService>()->Get<T>();
    }

    /// Whether a valid entry was received, whatever it holds.
    template <class T>
    static bool IsEnabled() {
        return ServiceLocator::Get<RemoteConfigService>()->IsEnabled<T>();
    }

    template <class T>
    static std::optional<T> TryGet() {
        return IsEnabled<T>() ? std::optional(Get<T>()) : std::nullopt;
    }
};

}  // namespace tandor
