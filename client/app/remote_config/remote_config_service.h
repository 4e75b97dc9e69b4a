#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "client/app/remote_config/remote_config_source.h"
#include "client/app/remote_config/remote_config_type_mapper.h"
#include "client/app/utilities/version.h"
#include "platform/base/task.h"

namespace tandor {

/// Fetches the remote configuration once, and keeps for each key the entry that fits this version and moment best.
class RemoteConfigService : public Tracked {
public:
    explicit RemoteConfigService(std::unique_ptr<const RemoteConfigSource> source);

    static const Version& CurrentVersion();

    /// Ends normally when the fetch fails; every record then has its defaults.
    Task<> InitializeAsync();

    /// The defaults when the key was not received.
    template <class T>
    T Get() const {
        return Has<T>() ? std::any_cast<T>(_configs.find(*RemoteConfigTypeMapper::GetIdByType<T>())->second) : T{};
    }

    template <class T>
    bool Has() const {
        const auto key = RemoteConfigTypeMapper::GetIdByType<T>();
        return key && _configs.contains(*key);
    }

    template <class T>
    bool IsEnabled() const {
        return Has<T>();
    }

    /// The highest `MinVersion` first, then the latest `From`, then as served.
    static std::vector<ConfigEntry> GetAllValidConfigs(std::vector<ConfigEntry> entries);

    /// Logs why an entry does not apply.
    static bool IsValidConfig(const ConfigEntry& entry);

private:
    void Keep(const ConfigEntry& entry);

    std::unique_ptr<const RemoteConfigSource> _source;
    std::map<std::string, std::any, std::less<>> _configs;
};

}  // namespace tandor
