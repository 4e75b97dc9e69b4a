#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/task.h"

namespace tandor {

/// Whether the player-versus-player arenas are open.
struct PvpOpenWindow {
    static constexpr int UNKNOWN = -1;

    bool isOpen = false;
    /// While closed: the Unix second of the next opening, 0 when none is planned, or `UNKNOWN` after a failure.
    int time = 0;

    bool operator==(const PvpOpenWindow&) const = default;
};

/// The backend's operations on arenas and tournaments, which keep the runs in `TournamentsData`. `BEServicesManager`
/// answers them, and is registered as this too, for the views that only ask of tournaments.
class TournamentBackend {
public:
    virtual ~TournamentBackend() = default;

    virtual Task<PvpOpenWindow> GetPvpOpenWindow() = 0;

    /// Calls back only on success.
    virtual void GetActiveTournaments(Callback<> callback) = 0;
    virtual void QuitTournament(const std::string& tournamentId, Callback<> successCallback,
                                Callback<> failureCallback = {}) = 0;
    virtual void GetActiveTournament(const std::string& arenaId, Callback<> successCallback,
                                     Callback<> failureCallback = {}) = 0;
    /// Calls back after a failure too.
    virtual void GetTournamentById(const std::string& tournamentId, const std::string& arenaId,
                                   Callback<> callback) = 0;
    /// Enters the selected arena with the selected deck, and raises one of the two fee events.
    virtual void SendTokensToPayFee() = 0;
};

}  // namespace tandor
