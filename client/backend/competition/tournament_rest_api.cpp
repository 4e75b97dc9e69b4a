#include "client/backend/competition/tournament_rest_api.h"

namespace tandor {
namespace {

struct CreateTournamentResponseData {
    std::optional<std::string> tournamentId;
};
BOOST_DESCRIBE_STRUCT(CreateTournamentResponseData, (), (tournamentId))

}  // namespace

Task<> TournamentRestAPI::GetActiveTournament(std::string endpoint, ActiveTournamentRequest body,
                                              ActiveCallback callback) {
    constexpr const char* DONE = "Get Active Tournament successfully done";
    Log::Info("Get Active Tournament....arenaId={0}", body.arenaId);
    auto reply = co_await RequestQuietly<TournamentData>(endpoint, WriteJsonWithoutNulls(body));
    reply.RequireData();
    if (reply.delivered) Log::Info("{0}: {1}", DONE, reply);
    Answer(callback, reply.delivered, reply.Message(DONE, DONE), body.arenaId, reply.Succeeded(),
           reply.Succeeded() ? reply.data : std::nullopt);
}

Task<> TournamentRestAPI::GetAllActiveTournaments(std::string endpoint, GeneralSessionRequest body,
                                                  ReplyCallback<std::vector<TournamentData>> callback) {
    auto reply = co_await RequestQuietly<ItemList<TournamentData>>(endpoint, WriteJson(body));
    const std::vector<TournamentData> runs = RequireItems(reply);
    reply.LogAnswer("TournamentRestAPI::GetAllActiveTournamentsSuccess(): {0}",
                    "TournamentRestAPI::GetAllActiveTournamentsSuccess(): Error: {0}",
                    "TournamentRestAPI::GetAllActiveTournamentsFail(): {0}");
    Answer(callback, reply.Succeeded(), reply.Message("", "{0}", "{0}"), runs);
}

Task<> TournamentRestAPI::GetTournamentById(std::string endpoint, GetTournamentRequest body, ByIdCallback callback) {
    auto reply = co_await RequestQuietly<TournamentData>(endpoint, WriteJsonWithoutNulls(body));
    reply.RequireData();
    if (reply.delivered) Log::Info("Get Tournament successfully done: {0}", reply);
    Answer(callback, reply.Succeeded(), reply.Message("Get Tournament successfully done", "error!"), reply.errorCode,
           reply.data);
}

Task<> TournamentRestAPI::QuitTournament(std::string endpoint, GetTournamentRequest body, ReplyCallback<int> callback) {
    constexpr const char* DONE = "Quit Tournament successfully done";
    const auto reply = co_await RequestQuietly<Json>(endpoint, WriteJsonWithoutNulls(body));
    if (reply.delivered) Log::Info("TournamentRestAPI:: QuitTournamentSuccess: {0}", reply);
    Answer(callback, reply.delivered, reply.Message(DONE, DONE), reply.errorCode);
}

Task<> TournamentRestAPI::CreateTournament(std::string endpoint, CreateTournamentRequest body,
                                           ReplyCallback<std::string> callback) {
    auto reply = co_await RequestQuietly<CreateTournamentResponseData>(endpoint, WriteJsonWithoutNulls(body));
    reply.RequireData(&CreateTournamentResponseData::tournamentId);
    reply.LogAnswer("TournamentRestAPI::CreateTournamentSuccess- {0}",
                    "TournamentRestAPI::CreateTournamentSuccess- With errorCode{0}");
    Answer(callback, reply.Succeeded(),
           reply.Message("Create Tournament successfully done", "Create Tournament unsuccessfully done: {0}"),
           reply.Result().tournamentId.value_or(""));
}

}  // namespace tandor
