#pragma once

#include "platform/kits/local_service.h"
#include "platform/kits/sign_in/cloud_auth.h"

namespace tandor {

/// Cloud authentication by a local server. It keeps its user in the protected store, apart for each project.
class LocalCloudAuth final : public Tracked, public ICloudAuth {
public:
    LocalCloudAuth(const std::string& url, const CloudAppOptions& options);

    /// All that it depends on is the address of its server.
    Task<CloudDependencyStatus> CheckAndFixDependencies() override;
    /// It has nothing to collect.
    void EnableAnalyticsCollection() override {}

    std::optional<SocialAccount> CurrentUser() const override;
    Task<SocialAccount> SignInWithCredential(CloudCredential credential) override;
    Task<std::string> IdToken(bool forceRefresh) override;
    Task<> Reauthenticate(CloudCredential credential) override;

private:
    /// A user with their id token, and the credential that renews it.
    struct Session : SocialAccount {
        std::string idToken;
        CloudCredential credential;

        BOOST_DESCRIBE_CLASS(Session, (SocialAccount), (idToken, credential), (), ())
    };

    Task<Session> Exchange(CloudCredential credential);
    std::optional<Session> Stored() const;
    Session RequireStored() const;
    void Store(const Session& session);

    LocalService _service;
    bool _hasAddress;
    std::string _sessionKey;
};

}  // namespace tandor
