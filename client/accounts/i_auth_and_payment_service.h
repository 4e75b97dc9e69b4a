#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/app/account/login_service.h"
#include "client/backend/payment/payment_data.h"
#include "client/backend/records/deck_data_object.h"
#include "client/backend/transport/generic_async_response.h"
#include "platform/base/task.h"

namespace tandor {

/// Hears the outcome of a sign-in, and is awaited: success, or failure with its text.
using SessionCallback = std::function<Task<>(bool success, std::string message)>;
/// Hears progress texts with true, and failure notices with false. It may be empty.
using StatusUpdate = Callback<bool, const std::string&>;

/// One way to sign the player in, which then also pays their entry fees. Its tasks may fail with an exception.
class IAuthAndPaymentService : public Tracked {
public:
    virtual std::string Name() const = 0;
    virtual LoginService Type() const = 0;

    /// Once, before anything else.
    virtual void Initialize() = 0;
    /// Abandons a sign-in in progress, so that a new one can start.
    virtual void Reset() = 0;

    /// Restores the sign-in of an earlier run without asking the player. True when it has taken the sign-in over.
    virtual Task<bool> CheckSession(SessionCallback sessionCallback, StatusUpdate statusUpdate) = 0;
    virtual void Logout() = 0;
    /// True when the sign-in reached the backend, whose answer goes to `sessionCallback`.
    virtual Task<bool> Login(SessionCallback sessionCallback, StatusUpdate statusUpdate) = 0;

    virtual Task<GenericAsyncResponse<PaymentData>> Pay(std::string arenaId, DeckDataObject deck) = 0;
};

}  // namespace tandor
