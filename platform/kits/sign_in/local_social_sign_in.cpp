/*
 * Signs the player in by user id on a local server and remembers that id in the protected store.
 * SignIn lets the player choose or create an account, SignInSilently takes the remembered id, and
 * both finish in SignInAs. Configure should come first, since its flags decide which fields the
 * caller receives.
 */
#include "platform/kits/sign_in/local_social_sign_in.h"

#include "platform/base/json.h"
#include "platform/engine/storage/protected_store.h"

namespace tandor {
namespace {

constexpr const char* CHOSEN_ACCOUNT_KEY = "LocalSocialSignIn.Account";

struct AccountList {
    std::vector<SocialAccount> accounts;
};
BOOST_DESCRIBE_STRUCT(AccountList, (), (accounts))

struct SignInRequest {
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (), (userId))

}  // namespace

Task<std::optional<SocialUser>> LocalSocialSignIn::SignIn() {
    const auto list = FromJson<AccountList>(co_await _service.Get("accounts"));
    const std::optional<AccountChoice> choice = co_await _chooser(list.accounts);
    // Thrown before anything is stored, so a cancelled sign-in keeps the account remembered
    // earlier.
    if (!choice) throw std::runtime_error("The player cancelled the sign-in.");
    if (choice->userId) co_return co_await SignInAs(*choice->userId);

    const auto made = FromJson<SocialAccount>(co_await _service.Post("accounts", {}));
    co_return co_await SignInAs(made.userId);
}

Task<std::optional<SocialUser>> LocalSocialSignIn::SignInSilently() {
    const std::optional<std::string> userId = ProtectedStore::Get(CHOSEN_ACCOUNT_KEY);
    if (!userId) throw std::runtime_error("No account is signed in.");
    co_return co_await SignInAs(*userId);
}

void LocalSocialSignIn::SignOut() {
    // Only the remembered id is removed and the server is not told; SignInSilently throws from
    // here on until another sign-in succeeds.
    ProtectedStore::Delete(CHOSEN_ACCOUNT_KEY);
}

Task<std::optional<SocialUser>> LocalSocialSignIn::SignInAs(std::string userId) {
    auto user = FromJson<SocialUser>(co_await _service.Post("sign-in", ToJson(SignInRequest{userId})));
    // An answer with no user id gives no user, and the remembered account stays unchanged.
    if (user.userId.empty()) co_return std::nullopt;

    ProtectedStore::Set(CHOSEN_ACCOUNT_KEY, user.userId);
    // Fields that were not asked for are blanked here, whatever the server sent. With the default
    // configuration all three are cleared, leaving the user id and display name.
    if (!_configuration.requestAuthCode) user.authCode.clear();
    if (!_configuration.requestEmail) user.email.clear();
    if (!_configuration.requestIdToken) user.idToken.clear();
    co_return user;
}

}  // namespace tandor
