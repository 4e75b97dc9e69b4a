#pragma once

#include <optional>
#include <string>

#include "client/backend/transport/server_response_typed.h"
#include "platform/base/callback.h"

namespace tandor {

/// Hears how an operation ended: whether it succeeded, a message, and then its results.
template <class... Results>
using ReplyCallback = Callback<bool, const std::string&, const Results&...>;

/// The result of an operation that leaves the error code to its caller. It has no envelope when no reply came.
template <class T>
using EnvelopeResponse = GenericAsyncResponse<std::optional<ServerResponseTyped<T>>>;

}  // namespace tandor
