#pragma once

#include <optional>
#include <string>

#include "platform/base/describe.h"
#include "platform/base/task.h"

namespace tandor {

/// An account of a sign-in service.
struct SocialAccount {
    std::string userId;
    std::string displayName;
    std::string email;
};
BOOST_DESCRIBE_STRUCT(SocialAccount, (), (userId, displayName, email))

/// An account that has signed in, with the two secrets that prove it.
struct SocialUser : SocialAccount {
    std::string idToken;
    std::string authCode;
};
BOOST_DESCRIBE_STRUCT(SocialUser, (SocialAccount), (idToken, authCode))

/// Who asks for a sign-in, and what it is to be told.
struct SocialSignInConfiguration {
    bool requestAuthCode = false;
    bool requestEmail = false;
    bool requestIdToken = false;
    std::string webClientId;
};

/// Signs the player into a social account. A sign-in that fails or is cancelled throws.
class ISocialSignIn {
public:
    virtual ~ISocialSignIn() = default;

    virtual void Configure(SocialSignInConfiguration configuration) = 0;
    virtual Task<std::optional<SocialUser>> SignIn() = 0;
    /// With the account that signed in last, in this run or an earlier one, unless it has signed out.
    virtual Task<std::optional<SocialUser>> SignInSilently() = 0;
    virtual void SignOut() = 0;
};

}  // namespace tandor
