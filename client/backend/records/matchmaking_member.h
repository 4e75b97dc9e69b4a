#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace tandor {

/// Names a player to the matchmaker.
struct EntityKey {
    std::string Id;
    std::string TypeString = "title_player_account";
};
BOOST_DESCRIBE_STRUCT(EntityKey, (), (Id, TypeString))

/// Carries the JSON text of a `CreateMatchmakingTicketDataObject`.
struct MatchmakingMemberAttributes {
    std::string EscapedDataObject;
};
BOOST_DESCRIBE_STRUCT(MatchmakingMemberAttributes, (), (EscapedDataObject))

/// One player of a match that was found.
struct MatchmakingMember {
    std::string TeamId;
    EntityKey Entity;
    MatchmakingMemberAttributes Attributes;
};
BOOST_DESCRIBE_STRUCT(MatchmakingMember, (), (TeamId, Entity, Attributes))

}  // namespace tandor
