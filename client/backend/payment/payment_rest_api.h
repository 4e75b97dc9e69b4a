#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/backend/payment/fee_payer.h"
#include "client/backend/payment/payment_data.h"
#include "client/backend/records/deck_data_object.h"
#include "client/backend/transport/generic_async_response.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Pays entry fees. A payment settles later, so it is polled; one that exists already is used instead of paying again.
class PaymentRestAPI : public Component {
public:
    /// The backend's answer when the player has paid for the arena and has not entered it yet.
    static constexpr int UNUSED_ARENA_PAYMENT_ERROR_CODE = 109;
    static constexpr int MAX_GET_PAYMENT_ATTEMPTS = 30;

    using Response = GenericAsyncResponse<PaymentData>;
    /// Hears of success, whether a tournament is to be opened, the message, and the payment.
    using PaymentCallback = Callback<bool, bool, const std::string&, const std::optional<PaymentData>&>;
    using Payer = FeePayer;

    /// Calls back once: at once for a free arena, and otherwise when `payer` has paid or failed to.
    Task<> SendGLIMSTokens(bool isFreeToPlay, DeckDataObject deck, std::string arenaId, Payer payer,
                           PaymentCallback paymentCallback);

    /// Has the backend pay from the wallet that it keeps for the player.
    static Task<Response> Pay(std::string arenaId, DeckDataObject deck);

    /// Succeeds only for a confirmed payment.
    static Task<Response> GetPayment(std::string playfabId, std::string publicKey, std::string tndToken,
                                     std::string arenaId);
    static Response ReadPayment(const GenericAsyncResponse<std::string>& call);

    /// Reads the payment every second until it is confirmed, `MAX_GET_PAYMENT_ATTEMPTS` times at most.
    static Task<Response> ProcessPaymentsRequests(std::string playfabId, std::string publicKey, std::string tndToken,
                                                  std::string arenaId);

    /// Gives the reply's text, and shows the player nothing when it fails.
    static Task<GenericAsyncResponse<std::string>> CallAPIRoutine(std::string payload, std::string endPointPath,
                                                                  std::string publicKey, std::string tndToken);

private:
    void OnPaymentSucceeded(const PaymentData& paymentData);

    PaymentCallback _paymentCallback;
};

}  // namespace tandor
