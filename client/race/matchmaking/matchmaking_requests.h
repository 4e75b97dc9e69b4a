#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/matchmaking_member.h"

namespace tandor {

/// The one member of a new ticket.
struct MatchmakingPlayer {
    EntityKey Entity;
    MatchmakingMemberAttributes Attributes;
};
BOOST_DESCRIBE_STRUCT(MatchmakingPlayer, (), (Entity, Attributes))

/// What the matchmaker is asked to match.
struct MatchingData {
    std::vector<MatchmakingPlayer> Members;
    std::string QueueName;
    int GiveUpAfterSeconds = 0;
    /// Never sent.
    std::optional<std::string> deckId;
};
BOOST_DESCRIBE_STRUCT(MatchingData, (), (Members, QueueName, GiveUpAfterSeconds, deckId))

/// Asks for a new ticket.
struct CreateMatchmakingRequestData {
    MatchingData matchingData;
    std::string playerId;
    std::string walletAddress;
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingRequestData, (), (matchingData, playerId, walletAddress, arenaId))

/// A match that was found, with the ticket data objects of its members.
struct GetMatchResponseData {
    std::string MatchId;
    std::vector<std::string> RegionPreferences;
    std::string ArrangementString;
    std::vector<MatchmakingMember> Members;
};
BOOST_DESCRIBE_STRUCT(GetMatchResponseData, (), (MatchId, RegionPreferences, ArrangementString, Members))

}  // namespace tandor
