/*
 * Sends the tournament requests and reports each outcome through a callback. The request
 * coroutines await the transport and leave the interpretation to the static readers. These do not
 * agree on what success means: the active and quit readers report whether a reply was delivered,
 * while the others report whether the operation succeeded. Check the reader before relying on the
 * first flag.
 */
#include "client/backend/competition/tournament_rest_api.h"

namespace tandor {
namespace {

// The id is optional so that a reply without one can be told from a reply that names an empty one.
struct CreateTournamentResponseData {
    std::optional<std::string> tournamentId;
};
// Boost.Describe knows just the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(CreateTournamentResponseData, (), (tournamentId))

}  // namespace

Task<> TournamentRestAPI::GetActiveTournament(std::string endpoint, ActiveTournamentRequest body,
                                              ActiveCallback callback) {
    Log::Info("Get Active Tournament....arenaId={0}", body.arenaId);
    // `body` is used again after the wait, which is fine because the coroutine owns it. The
    // arena's id comes from the request, so the callback hears it even when the reply holds no
    // run.
    ReadActiveTournament(co_await CallAPIQuietly(WriteJsonWithoutNulls(body), endpoint, POST), body.arenaId, callback);
}

Task<> TournamentRestAPI::GetAllActiveTournaments(std::string endpoint, GeneralSessionRequest body,
                                                  ReplyCallback<std::vector<TournamentData>> callback) {
    ReadAllActiveTournaments(co_await CallAPIQuietly(WriteJson(body), endpoint, POST), callback);
}

Task<> TournamentRestAPI::GetTournamentById(std::string endpoint, GetTournamentRequest body, ByIdCallback callback) {
    ReadTournamentById(co_await CallAPIQuietly(WriteJsonWithoutNulls(body), endpoint, POST), callback);
}

Task<> TournamentRestAPI::QuitTournament(std::string endpoint, GetTournamentRequest body, ReplyCallback<int> callback) {
    ReadQuitTournament(co_await CallAPIQuietly(WriteJsonWithoutNulls(body), endpoint, POST), callback);
}

Task<> TournamentRestAPI::CreateTournament(std::string endpoint, CreateTournamentRequest body,
                                           ReplyCallback<std::string> callback) {
    ReadCreateTournament(co_await CallAPIQuietly(WriteJsonWithoutNulls(body), endpoint, POST), callback);
}

void TournamentRestAPI::ReadActiveTournament(const Exchange& exchange, const std::string& arenaId,
                                             const ActiveCallback& callback) {
    // Serves for both outcomes below, so the message does not tell a refusal from a success.
    constexpr const char* DONE = "Get Active Tournament successfully done";
    auto reply = BackendReply<TournamentData>::Read(exchange);
    reply.RequireData();
    if (reply.delivered) Log::Info("{0}: {1}", DONE, reply);
    // The player has no run in this arena; the reply may still hold the last one.
    constexpr int NO_ACTIVE_RUN = 91;
    // With error code 91 and a run in the reply, the callback hears true, the arena's id, false
    // and that last run. With another error code it hears true and false as well, but no run, even
    // if the reply held one.
    const bool carriesRun = reply.Succeeded() || reply.errorCode == NO_ACTIVE_RUN;
    // The first flag is about delivery; the one after the arena's id tells whether there is an
    // active run.
    Answer(callback, reply.delivered, reply.Message(DONE, DONE), arenaId, reply.Succeeded(),
           carriesRun ? reply.data : std::nullopt);
}

void TournamentRestAPI::ReadAllActiveTournaments(const Exchange& exchange,
                                                 const ReplyCallback<std::vector<TournamentData>>& callback) {
    auto reply = BackendReply<ItemList<TournamentData>>::Read(exchange);
    // Stays ahead of the log line and the answer, so that both judge the reply after its list has
    // been checked.
    const std::vector<TournamentData> runs = RequireItems(reply);
    reply.LogAnswer("TournamentRestAPI::GetAllActiveTournamentsSuccess(): {0}",
                    "TournamentRestAPI::GetAllActiveTournamentsSuccess(): Error: {0}",
                    "TournamentRestAPI::GetAllActiveTournamentsFail(): {0}");
    Answer(callback, reply.Succeeded(), reply.Message("", "{0}", "{0}"), runs);
}

void TournamentRestAPI::ReadTournamentById(const Exchange& exchange, const ByIdCallback& callback) {
    auto reply = BackendReply<TournamentData>::Read(exchange);
    reply.RequireData();
    if (reply.delivered) Log::Info("Get Tournament successfully done: {0}", reply);
    // The run is passed on without regard to the outcome, unlike in `ReadActiveTournament`, so
    // callers must look at the flag first.
    Answer(callback, reply.Succeeded(), reply.Message("Get Tournament successfully done", "error!"), reply.errorCode,
           reply.data);
}

void TournamentRestAPI::ReadQuitTournament(const Exchange& exchange, const ReplyCallback<int>& callback) {
    constexpr const char* DONE = "Quit Tournament successfully done";
    // Nothing is required of the reply's data, since quitting hands none back to the caller.
    const auto reply = BackendReply<Json>::Read(exchange);
    if (reply.delivered) Log::Info("TournamentRestAPI:: QuitTournamentSuccess: {0}", reply);
    // A quit that the backend refused still gives true here. Callers have to look at the error
    // code to learn of it.
    Answer(callback, reply.delivered, reply.Message(DONE, DONE), reply.errorCode);
}

void TournamentRestAPI::ReadCreateTournament(const Exchange& exchange, const ReplyCallback<std::string>& callback) {
    auto reply = BackendReply<CreateTournamentResponseData>::Read(exchange);
    // Names the member that must be there: data without an id would be no use to the caller.
    reply.RequireData(&CreateTournamentResponseData::tournamentId);
    reply.LogAnswer("TournamentRestAPI::CreateTournamentSuccess- {0}",
                    "TournamentRestAPI::CreateTournamentSuccess- With errorCode{0}");
    // Without an id the callback gets an empty string, so the flag and not the text tells whether
    // a run was opened.
    Answer(callback, reply.Succeeded(),
           reply.Message("Create Tournament successfully done", "Create Tournament unsuccessfully done: {0}"),
           reply.Result().tournamentId.value_or(""));
}

}  // namespace tandor
