/*
 * Holds the fields of an account in memory and keeps its session token, paired with the name of
 * the login service, in the protected store. The constructor first moves a session found in the
 * preferences, then restores the token if the service matches. Of the setters, only `SetTndToken`
 * writes to the store.
 */
#include "client/app/account/custodial_wallet.h"

#include "platform/base/log.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/protected_store.h"

namespace tandor {
namespace {

constexpr const char* SESSION_KEYS[] = {CustodialWallet::TND_TOKEN_KEY, CustodialWallet::TND_TOKEN_SERVICE_KEY};

/// Earlier versions kept the session in the plain preferences. It leaves them only once it is safe elsewhere.
void MoveSessionOutOfPreferences() {
    for (const char* key : SESSION_KEYS) {
        if (!Preferences::HasKey(key)) continue;
        // A value already in the protected store wins, and the plain copy is just deleted. If
        // storing fails the copy stays, and the next wallet constructed tries again.
        if (ProtectedStore::Get(key) || ProtectedStore::Set(key, Preferences::GetString(key))) {
            Preferences::DeleteKey(key);
            Preferences::Save();
        }
    }
}

std::string RestoreToken(LoginService service, std::string fallback) {
    MoveSessionOutOfPreferences();
    // A missing service name equals no name, so without a stored session the token is empty and
    // the fallback is not used either.
    if (ProtectedStore::Get(CustodialWallet::TND_TOKEN_SERVICE_KEY) != EnumName(service)) return {};
    return ProtectedStore::Get(CustodialWallet::TND_TOKEN_KEY).value_or(std::move(fallback));
}

template <class T>
void Change(std::string_view name, T& field, T value) {
    // Logged before the move, while both the old and the new value are still intact.
    Log::Info("{0} changed from {1} to {2}", name, field, value);
    field = std::move(value);
}

}  // namespace

CustodialWallet::CustodialWallet(tandor::LoginService service, std::string tandorUserId,
                                 std::string primaryWalletAddress, std::string primaryWalletType,
                                 std::string playerHandle, std::string email, std::string playfabId, float glimsBalance,
                                 std::string entityId, std::string tndToken)
    : _loginService(service),
      _tandorUserId(std::move(tandorUserId)),
      _primaryWalletAddress(std::move(primaryWalletAddress)),
      _primaryWalletType(std::move(primaryWalletType)),
      _email(std::move(email)),
      _playfabId(std::move(playfabId)),
      _entityId(std::move(entityId)),
      _tndToken(RestoreToken(service, std::move(tndToken))),
      _playerHandle(std::move(playerHandle)),
      _glimsBalance(glimsBalance) {}

void CustodialWallet::SetLoginService(tandor::LoginService service) {
    // Changes the record only. The stored service name is written with the token, so set the
    // service before the token.
    Change("LoginService", _loginService, service);
}

void CustodialWallet::SetTandorUserId(std::string id) {
    Change("TandorUserId", _tandorUserId, std::move(id));
}

void CustodialWallet::SetPrimaryWalletAddress(std::string address) {
    Change("PrimaryWalletAddress", _primaryWalletAddress, std::move(address));
}

void CustodialWallet::SetPrimaryWalletType(std::string type) {
    Change("PrimaryWalletType", _primaryWalletType, std::move(type));
}

void CustodialWallet::SetEmail(std::string email) {
    Change("Email", _email, std::move(email));
}

void CustodialWallet::SetPlayfabID(std::string id) {
    Change("PlayfabId", _playfabId, std::move(id));
}

void CustodialWallet::SetEntityId(std::string id) {
    Change("EntityId", _entityId, std::move(id));
}

void CustodialWallet::SetPlayerHandle(std::string handle) {
    Change("PlayerHandle", _playerHandle, std::move(handle));
}

void CustodialWallet::SetGlimsBalance(float balance) {
    Change("GlimsBalance", _glimsBalance, balance);
}

void CustodialWallet::SetTndToken(std::string token) {
    // Does not go through `Change`, which would write the token to the log.
    _tndToken = std::move(token);
    ProtectedStore::Set(TND_TOKEN_KEY, _tndToken);
    ProtectedStore::Set(TND_TOKEN_SERVICE_KEY, EnumName(_loginService));
}

void CustodialWallet::Logout() {
    for (const char* key : SESSION_KEYS) {
        ProtectedStore::Delete(key);
        // A copy left in the preferences would be moved back into the protected store by the next
        // wallet constructed, and the session would return.
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
}

}  // namespace tandor
