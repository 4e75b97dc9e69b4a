#pragma once

#include "client/accounts/providers/sign_in_provider.h"
#include "platform/kits/sign_in/cloud_auth.h"

namespace tandor {

/// What is saved of a social sign-in, so that the next start can repeat it. Never log it.
struct FirebaseSessionInfo {
    std::string firebaseIdToken;
    std::string userId;
    std::string googleIdToken;
    /// The server auth code.
    std::string googleAccessToken;
    std::string googleUserId;
    std::string googleEmail;
    std::string googleUserName;
};
BOOST_DESCRIBE_STRUCT(FirebaseSessionInfo, (),
                      (firebaseIdToken, userId, googleIdToken, googleAccessToken, googleUserId, googleEmail,
                       googleUserName))

/// Signs in with a social account, whose proof the cloud kit trades for a token that the backend accepts.
class FirebaseServicesManager : public SignInProvider {
public:
    using SessionResponse = GenericAsyncResponse<FirebaseSessionInfo>;

    std::string Name() const override { return "Google"; }
    LoginService Type() const override { return LoginService::Firebase; }

    void Initialize() override { InitFirebase(); }
    void Reset() override {}
    Task<bool> CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    /// The cloud kit stays signed in.
    void Logout() override;
    Task<bool> Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    Task<GenericAsyncResponse<PaymentData>> Pay(std::string arenaId, DeckDataObject deck) override;

    virtual Task<SessionResponse> SignInSilently();
    virtual Task<SessionResponse> LoginAsync();

    static std::string FirebaseSessionKey();
    static bool HasSavedSession();
    static void SaveSessionRecord(const FirebaseSessionInfo& session);
    static std::optional<FirebaseSessionInfo> LoadSessionRecord();
    static void CleanUpSessionData();

private:
    void InitFirebase();
    Task<> CheckDependencies();
    void AuthOnStateChanged();
    void AuthOnIdTokenChanged();
    ICloudAuth& Auth() const;
    ISocialSignIn& Social() const;

    Task<SessionResponse> GetFirebaseSession(std::optional<SocialUser> user);
    Task<SessionResponse> StartSessionVerification();

    Task<> StartFirebaseLoginOnBE(FirebaseSessionInfo session, SignInListeners listeners);
    Task<bool> ProcessWalletSignInData(CustodialWalletLoginData account, SignInListeners listeners);
    Task<> GetAccountInfo(SignInListeners listeners);

    std::shared_ptr<ICloudAuth> _auth;
    std::shared_ptr<ISocialSignIn> _social;
    /// The sign-in data of the current or restored sign-in: emptied as the player signs in, none after a saved record
    /// failed to load.
    std::optional<FirebaseSessionInfo> _session = FirebaseSessionInfo{};
    /// The cloud kit's user of the last credential sign-in.
    std::optional<SocialAccount> _user;
};

}  // namespace tandor
