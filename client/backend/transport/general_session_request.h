#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

namespace tandor {

/// The request body that only says who is asking.
struct GeneralSessionRequest {
    std::optional<std::string> playerId;
    std::optional<std::string> walletAddress;
};
BOOST_DESCRIBE_STRUCT(GeneralSessionRequest, (), (playerId, walletAddress))

}  // namespace tandor
