#pragma once

#include <string>
#include <utility>

#include "client/app/account/login_service.h"

namespace tandor {

/// The record of a signed-in account. Its session token outlives the process, in the protected store.
class CustodialWallet {
public:
    static constexpr const char* TND_TOKEN_KEY = "!@!dataToken";
    static constexpr const char* TND_TOKEN_SERVICE_KEY = "!@!dataTokenLoginService";

    /// Has a token only when the stored session belongs to `service`: the stored one, or else `tndToken`.
    explicit CustodialWallet(tandor::LoginService service, std::string tandorUserId = {},
                             std::string primaryWalletAddress = {}, std::string primaryWalletType = {},
                             std::string playerHandle = {}, std::string email = {}, std::string playfabId = {},
                             float glimsBalance = 0, std::string entityId = {}, std::string tndToken = {});

    tandor::LoginService LoginService() const { return _loginService; }
    const std::string& TandorUserId() const { return _tandorUserId; }
    const std::string& PrimaryWalletAddress() const { return _primaryWalletAddress; }
    /// The primary wallet address, which requests carry as the wallet's public key.
    const std::string& PubKey() const { return _primaryWalletAddress; }
    const std::string& PrimaryWalletType() const { return _primaryWalletType; }
    const std::string& Email() const { return _email; }
    const std::string& PlayfabId() const { return _playfabId; }
    const std::string& EntityId() const { return _entityId; }
    const std::string& PlayerHandle() const { return _playerHandle; }
    float GlimsBalance() const { return _glimsBalance; }

    /// The whole text of the session cookie. Never log it.
    const std::string& TndToken() const { return _tndToken; }

    void SetLoginService(tandor::LoginService service);
    void SetTandorUserId(std::string id);
    void SetPrimaryWalletAddress(std::string address);
    /// The same as `SetPrimaryWalletAddress`.
    void SetPrimaryPubKey(std::string key) { SetPrimaryWalletAddress(std::move(key)); }
    void SetPrimaryWalletType(std::string type);
    void SetEmail(std::string email);
    void SetPlayfabID(std::string id);
    void SetEntityId(std::string id);
    void SetPlayerHandle(std::string handle);
    void SetGlimsBalance(float balance);

    /// Also stores the token, as a session of this record's login service.
    void SetTndToken(std::string token);

    /// Deletes the stored session, and leaves the record as it is.
    void Logout();

private:
    tandor::LoginService _loginService;
    std::string _tandorUserId;
    std::string _primaryWalletAddress;
    std::string _primaryWalletType;
    std::string _email;
    std::string _playfabId;
    std::string _entityId;
    std::string _tndToken;
    std::string _playerHandle;
    float _glimsBalance;
};

}  // namespace tandor
