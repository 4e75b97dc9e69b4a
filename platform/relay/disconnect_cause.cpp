/*
 * Finds the name of a disconnect cause by using its number as an index into a table, so the names
 * must stand in the order of the enum's numbers, without a gap.
 */
#include "platform/relay/disconnect_cause.h"

#include <array>

namespace tandor::relay {

std::string_view NameOf(DisconnectCause cause) {
    static constexpr std::array<std::string_view, 21> NAMES = {
        "None",
        "ExceptionOnConnect",
        "NameLookupFailedOnConnect",
        "ServerAddressInvalid",
        "Exception",
        "SendException",
        "ReceiveException",
        "ServerTimeout",
        "ClientTimeout",
        "DisconnectByServerLogic",
        "DisconnectByServerReasonUnknown",
        "InvalidAuthentication",
        "CustomAuthenticationFailed",
        "AuthenticationTicketExpired",
        "MaxConnectionsReached",
        "InvalidRegion",
        "OperationNotAllowedInCurrentState",
        "DisconnectByClientLogic",
        "DisconnectByOperationLimit",
        "DisconnectByDisconnectMessage",
        "ApplicationQuit",
    };
    // The cast turns a negative number into a huge one, so -1 falls outside the table just as 21
    // does.
    const auto number = static_cast<std::size_t>(cause);
    return number < NAMES.size() ? NAMES[number] : "Unknown";
}

}  // namespace tandor::relay
