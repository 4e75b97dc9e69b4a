#pragma once

#include <optional>

#include "client/accounts/i_auth_and_payment_service.h"
#include "client/backend/records/account_records.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/storage/protected_store.h"

namespace tandor {

class RestApiServicesManager;
struct OutsideServices;

/// The two callbacks of one sign-in.
struct SignInListeners {
    SessionCallback sessionCallback;
    StatusUpdate statusUpdate;

    void Progress(const std::string& text) const;
    void Trouble(const std::string& text) const;
    /// Tells the status listener `notice`, and ends the sign-in with `message`.
    Task<> Fail(const std::string& notice, std::string message) const;
};

/// What the providers share: the backend's half of a sign-in, and the way in which they keep a session.
class SignInProvider : public IAuthAndPaymentService {
protected:
    static OutsideServices Settings();

    /// Empty, after an error in the log, while none is registered.
    Ref<RestApiServicesManager> RestApi();

    /// The account of a backend session that was stored for this provider and still holds. Its discovery is reported.
    Task<std::optional<CustodialWalletLoginData>> FindBackendSession(SignInListeners listeners);

    /// Makes the record of a signed-in account the current one.
    void SetSessionWallet(const CustodialWalletLoginData& account) const;

    /// The last step of a sign-in, whose outcome it reports and gives.
    Task<bool> LogPlayerIn(SignInListeners listeners);

    /// None, with a line in the log, when the record is missing or unreadable.
    template <class Record>
    static std::optional<Record> LoadRecord(const std::string& key, std::string_view name) {
        const std::optional<std::string> text = ProtectedStore::Get(key);
        if (!text) {
            Log::Info("No valid {0} found on disk.", name);
            return std::nullopt;
        }
        try {
            Record record = ReadJson<Record>(*text);
            Log::Info("{0}Info loaded from disk.", name);
            return record;
        } catch (const JsonError& error) {
            Log::Error("Error loading {0}", error.what());
            return std::nullopt;
        }
    }

private:
    Ref<RestApiServicesManager> _restApiServicesManager;
};

}  // namespace tandor
