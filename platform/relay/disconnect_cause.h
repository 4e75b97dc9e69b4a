#pragma once

#include <string_view>

namespace tandor::relay {

/// Why a relay client lost its connection. The numbers are fixed: the game's reconnection policy tests them.
enum class DisconnectCause {
    None = 0,
    ExceptionOnConnect = 1,
    NameLookupFailedOnConnect = 2,
    ServerAddressInvalid = 3,
    Exception = 4,
    SendException = 5,
    ReceiveException = 6,
    ServerTimeout = 7,
    ClientTimeout = 8,
    DisconnectByServerLogic = 9,
    DisconnectByServerReasonUnknown = 10,
    InvalidAuthentication = 11,
    CustomAuthenticationFailed = 12,
    AuthenticationTicketExpired = 13,
    MaxConnectionsReached = 14,
    InvalidRegion = 15,
    OperationNotAllowedInCurrentState = 16,
    DisconnectByClientLogic = 17,
    DisconnectByOperationLimit = 18,
    DisconnectByDisconnectMessage = 19,
    ApplicationQuit = 20,
};

/// The cause's name for logs, e.g. "ClientTimeout".
std::string_view NameOf(DisconnectCause cause);

}  // namespace tandor::relay
