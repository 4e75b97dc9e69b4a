#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/backend/racing/race_requests.h"
#include "client/backend/records/tournament_data.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/general_session_request.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Asks for the player's run in one arena.
struct ActiveTournamentRequest {
    std::string playerId;
    std::string walletAddress;
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(ActiveTournamentRequest, (), (playerId, walletAddress, arenaId))

/// Opens a run with a deck, in exchange for a payment unless the arena is free.
struct CreateTournamentRequest {
    std::string playerId;
    std::string walletAddress;
    std::string transactionId;
    std::string arenaId;
    std::string deckId;
    std::vector<std::string> deckSetup;
};
BOOST_DESCRIBE_STRUCT(CreateTournamentRequest, (), (playerId, walletAddress, transactionId, arenaId, deckId, deckSetup))

/// Opens, reads and quits the player's tournament runs.
class TournamentRestAPI : public BaseRestAPI {
public:
    /// Also hears the arena's id, whether it has a run, and the run.
    using ActiveCallback = ReplyCallback<std::string, bool, std::optional<TournamentData>>;
    /// Also hears the error code and the run.
    using ByIdCallback = ReplyCallback<int, std::optional<TournamentData>>;

    /// Succeeds for every reply, whatever its error code.
    Task<> GetActiveTournament(std::string endpoint, ActiveTournamentRequest body, ActiveCallback callback);
    Task<> GetAllActiveTournaments(std::string endpoint, GeneralSessionRequest body,
                                   ReplyCallback<std::vector<TournamentData>> callback);
    Task<> GetTournamentById(std::string endpoint, GetTournamentRequest body, ByIdCallback callback);

    /// Succeeds for every reply, and passes its error code on.
    Task<> QuitTournament(std::string endpoint, GetTournamentRequest body, ReplyCallback<int> callback);

    /// Calls back with the new run's id.
    Task<> CreateTournament(std::string endpoint, CreateTournamentRequest body, ReplyCallback<std::string> callback);

    static void ReadActiveTournament(const Exchange& exchange, const std::string& arenaId,
                                     const ActiveCallback& callback);
    static void ReadAllActiveTournaments(const Exchange& exchange,
                                         const ReplyCallback<std::vector<TournamentData>>& callback);
    static void ReadTournamentById(const Exchange& exchange, const ByIdCallback& callback);
    static void ReadQuitTournament(const Exchange& exchange, const ReplyCallback<int>& callback);
    static void ReadCreateTournament(const Exchange& exchange, const ReplyCallback<std::string>& callback);
};

}  // namespace tandor
