/*
 * Declares three coroutines that post a session request, and the static readers that turn the
 * exchange into the caller's response. Endpoint and body are taken by value, so the coroutine's
 * frame owns them while it is suspended.
 */
#pragma once

#include <string>

#include "client/backend/records/player_profile_data.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/general_session_request.h"

namespace tandor {

/// Reads the player's profile, and has handles proposed and accepted.
class PlayerHandleRestAPI : public BaseRestAPI {
public:
    Task<GenericAsyncResponse<PlayerProfileData>> GetPlayerProfile(std::string endpoint, GeneralSessionRequest body);

    /// Gives the proposed handle.
    Task<GenericAsyncResponse<std::string>> GeneratePlayerHandle(std::string endpoint, GeneralSessionRequest body);
    // Gives a fixed text on success, not the accepted handle, and an empty string otherwise.
    Task<GenericAsyncResponse<std::string>> AcceptPlayerHandle(std::string endpoint, GeneralSessionRequest body);

    static GenericAsyncResponse<PlayerProfileData> ReadPlayerProfile(const Exchange& exchange);
    static GenericAsyncResponse<std::string> ReadGeneratePlayerHandle(const Exchange& exchange);
    static GenericAsyncResponse<std::string> ReadAcceptPlayerHandle(const Exchange& exchange);
};

}  // namespace tandor
