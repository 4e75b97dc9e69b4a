#pragma once

#include <optional>
#include <string>

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/backend/transport/backend_reply.h"
#include "client/backend/transport/server_response_typed.h"
#include "platform/base/callback.h"

namespace tandor {

/// Hears how an operation ended: whether it succeeded, a message, and then its results.
template <class... Results>
using ReplyCallback = Callback<bool, const std::string&, const Results&...>;

/// The result of an operation that leaves the error code to its caller. It has no envelope when no reply came.
template <class T>
using EnvelopeResponse = GenericAsyncResponse<std::optional<ServerResponseTyped<T>>>;

template <class T>
EnvelopeResponse<T> WithEnvelope(bool success, const BackendReply<T>& reply) {
    return {success, reply.transportError, reply.delivered ? std::optional(reply.Envelope()) : std::nullopt};
}

/// Tells a caller how its operation ended. An exception of the caller's is logged and goes no further.
template <class... Args>
void Answer(const Callback<Args...>& callback, std::type_identity_t<Args>... arguments) {
    ActionExtenstionHelpers::TryInvoke(callback, arguments...);
}

}  // namespace tandor
