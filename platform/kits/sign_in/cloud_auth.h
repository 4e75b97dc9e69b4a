#pragma once

#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/kits/sign_in/social_sign_in.h"

namespace tandor {

/// Names the game to the cloud authentication service.
struct CloudAppOptions {
    std::string apiKey;
    std::string appId;
    std::string projectId;
};

/// The proof of a social sign-in.
struct CloudCredential {
    std::string idToken;
    std::string authCode;
};
BOOST_DESCRIBE_STRUCT(CloudCredential, (), (idToken, authCode))

BOOST_DEFINE_ENUM_CLASS(CloudDependencyStatus, Available, Unavailable)

/// Trades a social sign-in for the id token that the game's backend accepts. An operation that fails throws.
class ICloudAuth {
public:
    Event<> StateChanged;
    Event<> IdTokenChanged;

    virtual ~ICloudAuth() = default;

    virtual Task<CloudDependencyStatus> CheckAndFixDependencies() = 0;
    virtual void EnableAnalyticsCollection() = 0;

    /// The user who signed in last, in this run or an earlier one.
    virtual std::optional<SocialAccount> CurrentUser() const = 0;
    virtual Task<SocialAccount> SignInWithCredential(CloudCredential credential) = 0;

    // These two are the current user's.
    virtual Task<std::string> IdToken(bool forceRefresh) = 0;
    virtual Task<> Reauthenticate(CloudCredential credential) = 0;
};

}  // namespace tandor
