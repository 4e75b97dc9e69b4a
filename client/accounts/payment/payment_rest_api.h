#pragma once

#include <memory>
#include <optional>

#include "client/backend/transport/base_rest_api.h"

namespace tandor {

class DeckView;

/// A payment of an entry fee.
struct PaymentData {
    std::string transactionId;

    const std::string& TransactionId() const { return transactionId; }
};

/// Pays entry fees.
class PaymentRestAPI : public BaseRestAPI {
public:
    /// Hears of success, whether a tournament is to be opened, the error, and the payment.
    using PaymentCallback = Callback<bool, bool, const std::string&, const std::optional<PaymentData>&>;

    /// A free arena passes at once. Any other needs a provider to pay through.
    void SendGLIMSTokens(bool isFreeToPlay, std::shared_ptr<DeckView>, const std::string&, PaymentCallback callback) {
        Answer(callback, isFreeToPlay, isFreeToPlay, isFreeToPlay ? "" : "No payment provider is signed in.", {});
    }
};

}  // namespace tandor
