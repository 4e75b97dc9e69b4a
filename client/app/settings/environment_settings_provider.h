#pragma once

#include "client/app/settings/environment_configs_container.h"
#include "platform/base/ref.h"

namespace tandor {

/// Decides which backend environment the client talks to, and hands out its addresses and keys.
class EnvironmentSettingsProvider : public Tracked {
public:
    static constexpr const char* BUILD_ENVIRONMENT_FILE = "build_env";

    /// Selects the build's environment. Throws when its settings are malformed.
    EnvironmentSettingsProvider();

    /// The kind that the build names; `INT` when it names none.
    static EnvironmentKind GetEnvironment();

    EnvironmentKind SelectedEnvironment() const { return Current().Environment; }
    bool IsProduction() const { return SelectedEnvironment() == EnvironmentKind::PROD; }

    void SetEnvironment(EnvironmentKind kind);
    void SetEnvironment(EnvironmentConfig config) { _currentSettings = std::move(config); }

    std::string GetPhotonAppid() const { return Current().PhotonAppId; }
    std::string GetAPIUrl() const { return Current().ApiUrl; }
    std::string GetCdnUrl() const { return Current().CdnUrl; }
    std::string GetInviteUrl() const { return Current().InviteUrl; }
    std::string GetLiveUrl() const { return Current().LiveUrl; }
    std::string GetTokenUrl() const { return Current().TokenUrl; }
    std::string GetBaseUrl() const { return Current().BaseUrl; }
    std::string GetOrvaneUrl() const { return Current().OrvaneUrl; }
    std::string GetBuyMaskUrl() const { return Current().BuyMasksUrl; }
    std::string GetTermsOfServiceUrl() const { return Current().TermsOfServiceUrl; }
    std::string GetPolicyOfUseUrl() const { return Current().PolicyOfUseUrl; }
    std::string GetGameAnalyticsGameKey() const { return Current().GameAnalyticsGameKey; }
    std::string GetGameAnalyticsSecretKey() const { return Current().GameAnalyticsSecretKey; }

    const OutsideServices& Services() const { return _services; }

private:
    const EnvironmentConfig& Current() const;

    EnvironmentConfigsContainer _configsContainer;
    std::optional<EnvironmentConfig> _currentSettings;
    OutsideServices _services;
};

}  // namespace tandor
