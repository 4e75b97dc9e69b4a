#pragma once

#include <string>

#include "client/backend/records/race_data.h"
#include "client/backend/transport/generic_async_response.h"
#include "client/backend/transport/reply_callback.h"
#include "platform/base/task.h"

namespace tandor {

/// The backend's operations on races. The one that was joined last is the current one. `BEServicesManager` answers
/// them, and is registered as this too, for the race and the views that only ask of races.
class RaceBackend {
public:
    virtual ~RaceBackend() = default;

    /// Decimal Unix seconds of the device's clock.
    virtual const std::string& InitRaceTimestamp() const = 0;
    virtual const std::string& RaceId() const = 0;
    /// A single-player race takes its join time as its id.
    virtual Task<GenericAsyncResponse<std::string>> JoinRace(const std::string& selectedDrivonTokenAddress,
                                                             const std::string& raceId, const std::string& trackId) = 0;
    virtual Task<> SubmitRaceResult(bool playerWon) = 0;
    virtual Task<GenericAsyncResponse<RaceData>> GetRaceById() = 0;
    virtual Task<EnvelopeResponse<RaceData>> GetActiveRace(const std::string& tournamentId) = 0;
    virtual Task<bool> QuitRace(std::string raceId) = 0;
    /// Reads the current race, or the given one when none was joined.
    virtual Task<GenericAsyncResponse<RaceData>> CheckRaceReconnection(const std::string& raceId) = 0;
};

}  // namespace tandor
