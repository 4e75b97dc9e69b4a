#pragma once

#include <functional>
#include <string>

#include "client/backend/payment/payment_data.h"
#include "client/backend/records/deck_data_object.h"
#include "client/backend/transport/generic_async_response.h"
#include "platform/base/task.h"

namespace tandor {

/// Pays the fee of an arena in the way of the provider that signed the player in.
using FeePayer = std::function<Task<GenericAsyncResponse<PaymentData>>(std::string arenaId, DeckDataObject deck)>;

}  // namespace tandor
