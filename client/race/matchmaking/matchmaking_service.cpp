/*
 * Takes the player from a queue request to a found match. `StartMatchmaking` creates a ticket,
 * `PullTicket` polls it, and the status in each reply leads to the match, to a cancel, or back
 * into the queue after a time-out. A timer that may request a ghost runs beside the polling.
 * `StopSearch` ends both and raises `_search`; callbacks capture that number when their request is
 * sent and drop the reply if it is no longer current. Steps that send a last request therefore
 * stop the search first and capture the number afterwards.
 */
#include "client/race/matchmaking/matchmaking_service.h"

#include <stdexcept>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/remote_config/remote_configs.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/backend/backend_caches.h"
#include "client/backend/racing/matchmaking_rest_api.h"
#include "client/backend/records/ticket_data_object.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_requests.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/relay/photon_regions_mock.h"

namespace tandor {
namespace {

/// What the player is shown of a failure after the ticket was created; the details go to the log.
constexpr const char* REFRESH_MESSAGE = "Please, refresh web page.";

Ref<BackendCaches> Backend() {
    return ServiceLocator::Get<BackendCaches>();
}

CustodialWallet& Account() {
    return *CustodialWalletServicesManager::CustodialWallet();
}

void SendFlow(const std::string& step) {
    SendConnectionFlow("matchmaking", step);
}

// The mock list stands in only in the editor and only when there is no list at all; a list that
// exists but is empty is kept. The result may therefore be null or empty, and both are logged as
// zero regions.
PhotonRegionsHandler::RegionList GetRegions() {
    PhotonRegionsHandler::RegionList regions = PhotonRegionsHandler::Regions();
    if (!regions && ApplicationSettings::Get().platform == BuildPlatform::Editor)
        regions = PhotonRegionsMock::Regions1();
    if (regions && !regions->empty()) {
        Log::Info("[MatchmakingService]::Starting Matchmaking with {0} regions", regions->size());
    } else {
        Log::Info("[MatchmakingService]::Starting Matchmaking with ZERO regions");
    }
    return regions;
}

/// A text member as it stands, anything else as JSON.
std::string Plain(const Json& value) {
    // Text written out as JSON would keep its quotes, and the comparisons with the status
    // constants would then fail.
    return value.IsText() ? value.As<std::string>() : value.ToString();
}

/// The body of the poll, match and cancel requests: the account first, then the matchmaker's own fields.
std::string SessionBody(Json matchingData) {
    return Json::Object({{"playerId", Account().PlayfabId()},
                         {"walletAddress", Account().PubKey()},
                         {"matchingData", std::move(matchingData)}})
        .ToString();
}

}  // namespace

void MatchmakingService::OnCreate() {
    GetObject().MakePersistent();
}

void MatchmakingService::OnDestroy() {
    StopSearch();
}

// Replaces any search under way. Throws when the arena is not in the catalog or the deck is not
// valid, in both cases before a request is sent, so no ticket is left behind and the caller has to
// end the player's wait.
void MatchmakingService::StartMatchmaking() {
    StopSearch();
    const std::string arenaId = Backend()->CurrentSelectedArena;
    const std::shared_ptr<ArenaCatalog> arena = Backend()->TryGetArenaCatalog(arenaId);
    if (!arena) {
        const std::string error =
            "MatchmakingService:StartMatchmaking()> Arena catalog with arenaID:" + arenaId + " has not been found.";
        Log::Error("{0}", error);
        // Nothing else would ever end the wait of whoever started the search.
        throw std::runtime_error(error);
    }

    _queueName = arena->MatchmakingQueue();
    Log::Info("[{0}]> Starting matchmaking with Queue:{1}", "MatchmakingService", _queueName);
    _ticketId.clear();
    // A cancel left over from the last search would otherwise cancel the new ticket at its first
    // "waiting" reply.
    _playerWantToCancelMatchmaking = false;

    const std::string dataObject =
        CreateDataObjectToSendInMatchmaking(RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled);
    // Read after `StopSearch` has raised the number, so the reply belongs to this search and not
    // to the one just ended.
    const int search = _search;
    matchmakingRestAPI->StartMatchmaking(
        GetSerializedMatchmakingRequest(arenaId, dataObject),
        {*this, [this, search](bool success, const std::string& ticketId, const std::string& error) {
             if (!IsCurrent(search)) return;
             if (success) return OnMatchMatchmakingTicketCreated(ticketId);
             // Also stops the ghost timer, which is started below without waiting for this reply.
             // No ticket was created, so there is nothing to cancel at the backend, and both
             // events carry the error as it came.
             StopSearch();
             EventMatchmakingFailed.Raise(error);
             EventMatchmakingError.Raise(error);
         }});

    if (const auto game = ServiceLocator::TryGet<GameManager>(); game && game->IsGhostAI()) return;
    if (arena->CanRequestGhost()) {
        // The waiting time counts from the ticket request, not from the ticket's creation. The
        // handle is kept so that `StopSearch` can call the ghost off.
        _waitForRequestGhost =
            StartRoutine(WaitToRequestGhost(arenaId, arena->GetMathcmakingWaitingTimeBeforeSpinUpGhost()));
    } else {
        Log::Warning("[MatchmakingService]Ghost won't be requested.");
    }
}

// Only notes the wish; the next poll reply acts on it. A ticket that is still waiting is then
// cancelled, while one already matched goes on to its race. A cancel made before the ticket exists
// is thus kept until there is an id to cancel.
void MatchmakingService::CancelMatchmakingTicket() {
    _playerWantToCancelMatchmaking = true;
    Log::Info("[MatchmakingService]::Trying to cancel TicketId:{0}", _ticketId);
}

// Gathers what the other players will need to know of this one, as JSON text. The mask and the
// racer are optional, but without a usable deck it throws.
std::string MatchmakingService::CreateDataObjectToSendInMatchmaking(bool drivonsEnabled) {
    CreateMatchmakingTicketDataObject ticket;
    ticket.regions = GetRegions();

    const std::shared_ptr<PlayerData> player = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer();
    const CustodialWallet& account = Account();
    if (player->selectedMask) ticket.mask = player->selectedMask->maskUrl;
    ticket.name = account.PlayerHandle();
    ticket.pubKey = account.PubKey();
    ticket.playfabId = account.PlayfabId();
    if (const SharedDeck deck = DecksService::SelectedDeck()) {
        deck->ProcessDeck();
        ticket.deckId = deck->Id;
        ticket.deckIconId = deck->IconId;
        ticket.deckCardsData = deck->CardIntIds;
    }
    // `all_of` is true for an empty list, so a player with no deck is refused too. Cards 0, 0, 0
    // throw, while 0, 7, 0 pass.
    if (std::ranges::all_of(ticket.deckCardsData, [](int card) { return card == 0; })) {
        throw std::runtime_error("Deck is not valid");
    }

    if (const auto racer = AsDrivon(player->TryGetSelectedDrivon()); drivonsEnabled && racer) {
        ticket.bot = DrivonDataWrapperForMatchmaking::WrapDrivonData(racer->DrivonData());
    }
    return WriteJson(ticket);
}

// Stopping the routines does not recall requests already sent, which is why the number goes up as
// well: if search 4 is running, it becomes 5, and a reply that captured 4 is ignored. The backend
// is not told, so a ticket that should go needs `CancelMatchmakingAPICall`.
void MatchmakingService::StopSearch() {
    ++_search;
    _pullTicket.Stop();
    _waitForRequestGhost.Stop();
}

// Needs `_queueName` to be set already. `dataObject` is JSON text by this point and goes in as the
// attributes of the ticket's single member.
std::string MatchmakingService::GetSerializedMatchmakingRequest(const std::string& arenaId,
                                                                const std::string& dataObject) const {
    const CustodialWallet& account = Account();
    CreateMatchmakingRequestData request{
        .matchingData = {.Members = {{.Entity = {.Id = account.EntityId()}, .Attributes = {dataObject}}},
                         .QueueName = _queueName,
                         .GiveUpAfterSeconds = GIVE_UP_AFTER_SECONDS},
        .playerId = account.PlayfabId(),
        .walletAddress = account.PubKey(),
        .arenaId = arenaId};
    return WriteJson(request);
}

// Takes the arena id by value, because the routine outlives the caller's string. A search that
// stops during the delay never reaches the request.
Routine MatchmakingService::WaitToRequestGhost(std::string arenaId, int seconds) {
    co_await Delay(seconds);
    co_await ServiceLocator::Get<RestApiServicesManager>()->RequestAGhost(arenaId);
}

void MatchmakingService::OnMatchMatchmakingTicketCreated(const std::string& ticketId) {
    _ticketId = ticketId;
    Log::Info("Ticket created: {0}", ticketId);
    // The body is built once, since the queue and the ticket id stay the same for as long as this
    // ticket is polled.
    _pullTicket = StartRoutine(PullTicket(
        SessionBody(Json::Object({{"EscapeObject", true}, {"QueueName", _queueName}, {"TicketId", _ticketId}}))));
    EventSuccessfullyQueued.Raise();
}

// Asks at once and then after every `TIME_BETWEEN_PULLS`. Several replies can be under way
// together; the first one that ends the search makes the rest stale, so a match or an error is not
// handled twice.
Routine MatchmakingService::PullTicket(std::string body) {
    const int search = _search;
    const Callback<bool, const Json&, const std::string&> onReply{
        *this, [this, search](bool success, const Json& ticket, const std::string& error) {
            if (!IsCurrent(search)) return;
            success ? OnGetMatchmakingTicketSuccess(ticket) : OnMatchmakingError(error);
        }};
    // The next poll does not wait for the reply to the last one.
    for (;;) {
        matchmakingRestAPI->GetMatchmakingTicket(body, onReply);
        co_await Delay(TIME_BETWEEN_PULLS);
    }
}

// Acts on three statuses: waiting, matched and cancelled. With any other the polling simply goes
// on.
void MatchmakingService::OnGetMatchmakingTicketSuccess(const Json& ticket) {
    const std::string status = Plain(ticket["Status"]);
    Log::Info("OnGetMatchmakingTicketSuccess:Status={0}", status);
    SendFlow("ticket-status-" + status);

    if (status == GET_MATCH_RESULT_STATUS_WAITING_FOR_MATCH) {
        if (!_playerWantToCancelMatchmaking) return;
        // Has to come before the cancel request. That call captures the current number, so
        // stopping the search afterwards would make it ignore its own reply.
        StopSearch();
        CancelMatchmakingAPICall();
    } else if (status == GET_MATCH_RESULT_STATUS_MATCHED) {
        // A match wins over a cancel that came too late: the player is told, and the flow goes on
        // as for any other match.
        if (_playerWantToCancelMatchmaking) {
            ServiceLocator::Get<AlertService>()->Show(
                "Matchmaking cancellation is not possible. You've already been matched.");
        }
        // Ends the polling and the ghost timer before the match is fetched, so that `OnGetMatch`
        // captures a number that stays current.
        StopSearch();
        EventPlayersMatched.Raise();
        OnGetMatch(Plain(ticket["MatchId"]));
    } else if (status == GET_MATCH_RESULT_STATUS_CANCELED) {
        StopSearch();
        EventTicketCancelled.Raise();
        const std::string reasonText = Plain(ticket["CancellationReasonString"]);
        SendFlow("ticket-status:" + status + "-" + reasonText);
        // A time-out puts the player back in the queue, so `EventQueueCancelled` is raised only
        // for other reasons. `EventTicketCancelled` has been raised in either case, because this
        // ticket is gone.
        if (reasonText != "Timeout") {
            Log::Info("Canceled by {0}.", reasonText);
            return EventQueueCancelled.Raise();
        }
        Log::Info("Canceled by Timeout. Queuing again.");
        // The new start can throw, for an unknown arena or an invalid deck. No caller is waiting
        // here to handle that, so the queue is reported as cancelled instead.
        try {
            StartMatchmaking();
        } catch (const std::exception& error) {
            Log::Info("Canceled by exception. {0}", error.what());
            EventQueueCancelled.Raise();
        }
    }
}

void MatchmakingService::OnGetMatch(const std::string& matchId) {
    Log::Info("[MatchmakingService]::Getting match...");
    const int search = _search;
    matchmakingRestAPI->OnGetMatch(SessionBody(Json::Object({{"QueueName", _queueName},
                                                             {"MatchId", matchId},
                                                             {"EscapeObject", true},
                                                             {"ReturnMemberAttributes", true}})),
                                   {*this, [this, search](const Json& reply, const std::string& error) {
                                        if (IsCurrent(search)) OnGetMatchReply(reply, error);
                                    }});
}

// Checks the reply in layers: nothing came back, the backend refused, or the match cannot be read.
// Each ends in `OnMatchmakingError`, since the polling has already stopped and nothing would try
// again.
void MatchmakingService::OnGetMatchReply(const Json& reply, const std::string& error) {
    if (reply.IsNull())
        return OnMatchmakingError(Format("{0}::OnGetMatch = unknown error: {1}", "MatchmakingService", error));
    const Json& code = reply["errorCode"];
    // A missing or non-numeric code counts as a failure, so only an explicit 0 goes on to the
    // match.
    if (!code.IsNumber() || code.As<int>() != 0) {
        return OnMatchmakingError(
            Format("{0}::OnGetMatch = errorCode:{1} - desc: {2} - Please stop execution and hit play again.",
                   "MatchmakingService", Plain(code), Plain(reply["description"])));
    }
    try {
        OnGetMatchSuccessCallback(reply["data"]["data"].As<GetMatchResponseData>());
    } catch (const JsonError& failure) {
        OnMatchmakingError(Format("{0}::OnGetMatch = unknown error: {1}", "MatchmakingService", failure.what()));
    }
}

// The first region preference is the one handed on for the race. The opponents are stored before
// `EventMatchFound` is raised, so that its listeners can already look them up.
void MatchmakingService::OnGetMatchSuccessCallback(const GetMatchResponseData& match) {
    _connectedRegion = match.RegionPreferences.empty() ? "" : match.RegionPreferences.front();
    _matchId = match.MatchId;
    Log::Info("[MatchmakingService]:: Match id: {0}", _matchId);
    ServiceLocator::Get<PlayersDataManager>()->AddRoomOpponents(match.Members);
    EventMatchFound.Raise(_matchId, _connectedRegion, static_cast<int>(match.Members.size()));
}

// Expects the search to be stopped already. The polls will then not report the same cancellation,
// and the reply to this request alone decides how the player's wait ends.
void MatchmakingService::CancelMatchmakingAPICall() {
    Log::Info("[MatchmakingService]::Canceling TicketId:{0}", _ticketId);
    const int search = _search;
    matchmakingRestAPI->CancelMatchmakingTicket(
        SessionBody(Json::Object({{"QueueName", _queueName}, {"TicketId", _ticketId}})),
        {*this, [this, search](bool delivered, const std::string& error, const Json& reply) {
             if (!IsCurrent(search)) return;
             // The search is over by now, so nothing else would ever end the player's wait.
             if (!delivered) {
                 return OnMatchmakingError(
                     Format("[BEPlayfabProxyMatchmakingService]::CancelMatchmakingTicket = not delivered: {0}", error));
             }
             const Json& code = reply["errorCode"];
             // As with the match, only a numeric 0 is a success; a reply without a code goes to
             // the error below.
             if (code.IsNumber() && code.As<int>() == 0) return OnTicketCanceled();
             OnMatchmakingError(
                 Format("[BEPlayfabProxyMatchmakingService]::CancelMatchmakingTicket = errorCode:{0} - desc: {1} ",
                        Plain(code), Plain(reply["description"])));
         }});
}

// Raises the same two events as a ticket that the matchmaker cancelled for a reason other than a
// time-out, so listeners need not tell the two apart.
void MatchmakingService::OnTicketCanceled() {
    EventTicketCancelled.Raise();
    Log::Info("Ticket successfully cancelled.");
    EventQueueCancelled.Raise();
}

// Common end for failures after the ticket was created. `EventMatchmakingFailed` carries the
// detail, `EventMatchmakingError` only the general message. The search stops before either is
// raised, so a listener that starts a new one does not have it stopped again here.
void MatchmakingService::OnMatchmakingError(const std::string& detail) {
    // A search that goes on behind the player's back would still call a ghost, or be matched with nobody to race.
    StopSearch();
    EventMatchmakingFailed.Raise(detail);
    Log::Error("{0}", detail);
    EventMatchmakingError.Raise(REFRESH_MESSAGE);
}

}  // namespace tandor
