#pragma once

#include "client/accounts/providers/fractal_rest_api.h"
#include "client/accounts/providers/sign_in_provider.h"

namespace tandor {

/// Signs in through the wallet platform: it opens the approval page in the browser, and polls for the answer.
class FractalServicesManager : public SignInProvider {
public:
    static constexpr int LOGIN_PULL_TIMES = 15;
    static constexpr int LOGIN_PULL_DELAY_SEC = 2;

    std::string Name() const override { return "Fractal"; }
    LoginService Type() const override { return LoginService::Fractal; }

    void Initialize() override;
    void Reset() override {}
    Task<bool> CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    void Logout() override { CleanUpSessionData(); }
    Task<bool> Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) override;
    Task<GenericAsyncResponse<PaymentData>> Pay(std::string arenaId, DeckDataObject deck) override;

    /// The key of the saved session.
    virtual std::string FractalSession() const { return "FractalServicesManager.Session"; }
    bool HasSavedSession() const;
    void SaveSessionRecord(const FractalSessionInfo& session) const;
    std::optional<FractalSessionInfo> LoadSessionRecord() const;
    void CleanUpSessionData() const;

private:
    using SessionResponse = GenericAsyncResponse<FractalSessionInfo>;

    FractalRestApi& Api();

    Task<SessionResponse> LoginAsync();
    Task<SessionResponse> LoginPooler();
    Task<SessionResponse> CheckSessionAsync();
    /// The user of the current session.
    Task<GenericAsyncResponse<FractalUserInfo>> GetFractalUserInfo();

    Task<> StartFractalLoginOnBE(std::string bearerToken, FractalUserInfo user, SignInListeners listeners);
    Task<bool> ProcessWalletSignInData(CustodialWalletLoginData account, SignInListeners listeners);
    Task<> GetAccountInfo(SignInListeners listeners);

    const std::vector<std::string> _scopes{"identify"};
    /// The platform session of the last sign-in or check. Never log its tokens.
    FractalSessionInfo _session;
    std::shared_ptr<FractalRestApi> _api;
};

/// The same for the editor build, whose working folders each keep a session of their own.
class FractalServicesManagerEditor : public FractalServicesManager {
public:
    std::string FractalSession() const override;
};

}  // namespace tandor
