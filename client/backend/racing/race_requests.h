#pragma once

#include <optional>
#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// Names a race, to read it or to quit it.
struct GetRaceRequest {
    std::optional<std::string> playerId;
    std::optional<std::string> walletAddress;
    std::optional<std::string> raceId;
};
BOOST_DESCRIBE_STRUCT(GetRaceRequest, (), (playerId, walletAddress, raceId))

/// Names a tournament, to read it or its active race, or to quit it.
struct GetTournamentRequest {
    std::optional<std::string> playerId;
    std::optional<std::string> walletAddress;
    std::optional<std::string> tournamentId;
};
BOOST_DESCRIBE_STRUCT(GetTournamentRequest, (), (playerId, walletAddress, tournamentId))

using GetActiveRaceRequest = GetTournamentRequest;

/// Enters the player into a race.
struct JoinRaceRequest {
    std::string playerId;
    std::string walletAddress;
    /// The join time, which the race key signs.
    std::string initRaceTimestamp;
    std::string raceId;
    std::string tournamentId;
    std::string trackId;
    /// The token address of an NFT racer; empty for the default one.
    std::string drivon;
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(JoinRaceRequest, (),
                      (playerId, walletAddress, initRaceTimestamp, raceId, tournamentId, trackId, drivon, arenaId))

/// How the player finished: 1 for a win.
struct SubmitRaceDataSent {
    int racePosition = 0;
};
BOOST_DESCRIBE_STRUCT(SubmitRaceDataSent, (), (racePosition))

/// Reports a race's result. Never log it, because of the key.
struct SubmitRaceResultRequest {
    std::string playerId;
    std::string walletAddress;
    std::string raceKey;
    std::string raceId;
    SubmitRaceDataSent raceData;
};
BOOST_DESCRIBE_STRUCT(SubmitRaceResultRequest, (), (playerId, walletAddress, raceKey, raceId, raceData))

}  // namespace tandor
