#pragma once

#include <functional>
#include <vector>

#include "platform/kits/local_service.h"
#include "platform/kits/sign_in/social_sign_in.h"

namespace tandor {

/// What the player picked from the list of accounts.
struct AccountChoice {
    /// None asks for a new account.
    std::optional<std::string> userId;
};

/// Signs into one of the accounts of a local server, with no password.
class LocalSocialSignIn final : public Tracked, public ISocialSignIn {
public:
    /// Gives none when the player cancels.
    using Chooser = std::function<Task<std::optional<AccountChoice>>(std::vector<SocialAccount>)>;

    LocalSocialSignIn(std::string url, Chooser chooser) : _service(std::move(url)), _chooser(std::move(chooser)) {}

    void Configure(SocialSignInConfiguration configuration) override { _configuration = std::move(configuration); }
    Task<std::optional<SocialUser>> SignIn() override;
    Task<std::optional<SocialUser>> SignInSilently() override;
    void SignOut() override;

private:
    Task<std::optional<SocialUser>> SignInAs(std::string userId);

    LocalService _service;
    Chooser _chooser;
    SocialSignInConfiguration _configuration;
};

}  // namespace tandor
