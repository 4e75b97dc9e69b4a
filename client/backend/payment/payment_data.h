#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// What an entry fee was paid for.
struct OrderData {
    std::string arenaId;
    std::string deckId;
    std::string transactionId;
    std::int64_t createdAt = 0;
};
BOOST_DESCRIBE_STRUCT(OrderData, (), (arenaId, deckId, transactionId, createdAt))

/// A payment of an entry fee. That of a free arena is empty.
struct PaymentData {
    static constexpr const char* STATUS_CONFIRMED = "confirmed";

    std::string status;
    std::optional<OrderData> order;

    std::string TransactionId() const { return order ? order->transactionId : ""; }
};
BOOST_DESCRIBE_STRUCT(PaymentData, (), (status, order))

}  // namespace tandor
