/*
 * Fronts the backend's REST APIs with one object, so callers need not handle endpoints or API
 * components. A call picks its endpoint from the settings, builds the request body and passes both
 * to the component for that subject; the answer comes back as a task or through a callback.
 * `OnAttach` must run before any request, because it fills the pointers that the requests
 * dereference, and `OnStart` publishes the object and fixes the base URL. `PlayerLogin` and
 * `GetAccountInfo` also write to the shared custodial wallet account, and `PayArenaWithGLIMS`
 * chains a payment with the creation of a tournament.
 */
#include "client/backend/rest_api_services_manager.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/payment/payment_rest_api.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

/// Fills a request in which the backend expects null for an id that is not known.
template <class Request, class... Ids>
Request WithNulls(const Ids&... ids) {
    // The ids fill the request's fields in the order given, so they must follow the order of its
    // members; all are text, and a swap would still compile. The ids "p1", "" and "r7" become
    // "p1", null and "r7".
    return {(ids.empty() ? std::nullopt : std::optional(ids))...};
}

}  // namespace

Task<GenericAsyncResponse<AuthRestAPI::NonceData>> RestApiServicesManager::Nonce(Text publicKey) {
    Log::Info("get nonce....publicKey={0}", publicKey);
    // `FullUrl` puts the base URL in front here, in the sign-ins and in `PlayerLogin`; the other
    // requests pass the setting as it stands.
    return _authRestAPI->Nonce(FullUrl(Settings().NonceEndPoint()), publicKey);
}

// The sign-ins share one endpoint and differ in what they send. They leave the account untouched:
// `PlayerLogin` and `GetAccountInfo` fill it from their own replies.
Task<SignInResponse> RestApiServicesManager::SignInWallet(Text signature, Text publicKey) {
    Log::Info("SignInWallet");
    // The two fixed texts stand in the places where `SignInWithFractal` passes `authProvider` and
    // `verifier`.
    return _authRestAPI->SignInWallet(FullUrl(Settings().SignInEndPoint()), signature, "wallet", "wallet", publicKey);
}

Task<SignInResponse> RestApiServicesManager::SignInWithFractal(Text signature, Text authProvider, Text verifier,
                                                               Text publicKey, Text userName) {
    Log::Info("SignInWithFractal....publicKey={0}", publicKey);
    return _authRestAPI->SignInWithFractal(FullUrl(Settings().SignInEndPoint()), signature, authProvider, verifier,
                                           publicKey, userName);
}

Task<SignInResponse> RestApiServicesManager::SignInWithFirebase(Text idToken, Text authProvider,
                                                                Text authProviderUserId, Text verifier,
                                                                Text verifierUserId, Text userName, Text email) {
    // Only `verifierUserId` is logged; the token and the email stay out of the log.
    Log::Info("SignInWithFirebase....verifierUserId={0}", verifierUserId);
    return _authRestAPI->SignInWithFirebase(FullUrl(Settings().SignInEndPoint()), idToken, authProvider,
                                            authProviderUserId, verifier, verifierUserId, userName, email);
}

Task<SignInResponse> RestApiServicesManager::SignInGhostAI(Text verifier, Text signature, Text authProvider,
                                                           Text authProviderUserId) {
    Log::Info("SignInGhostAI....");
    return _authRestAPI->SignInGhost(FullUrl(Settings().SignInEndPoint()), verifier, signature, authProvider,
                                     authProviderUserId);
}

// Writes the account before it returns, so whoever awaits this finds the ids and the wallet
// address in place. After a failure the account keeps its earlier values. `newlyCreated` is not
// stored and reaches the caller only in the response.
Task<GenericAsyncResponse<PlayerLoginData>> RestApiServicesManager::PlayerLogin() {
    const auto response = co_await _authRestAPI->PlayerLogin(FullUrl(Settings().PlayerLoginEndPoint()));
    if (response.Success) {
        const auto account = CustodialWalletServicesManager::CustodialWallet();
        account->SetPlayfabID(response.Data.playerId);
        account->SetEntityId(response.Data.entityId);
        account->SetPrimaryWalletAddress(response.Data.walletAddress);
    } else {
        Log::Error("Failed to login");
    }
    co_return response;
}

// Refreshes the user id, player id, balance and email. The wallet address in the account comes
// from `PlayerLogin`, which also writes the player id, so for that field the later reply wins.
Task<GenericAsyncResponse<AccountInfo>> RestApiServicesManager::GetAccountInfo() {
    const auto response = co_await _authRestAPI->GetAccountInfo(Settings().GetAccountInfoEndPoint());
    if (response.Success) {
        const auto account = CustodialWalletServicesManager::CustodialWallet();
        account->SetTandorUserId(response.Data.tandorUserId);
        account->SetPlayfabID(response.Data.playerId);
        account->SetGlimsBalance(response.Data.glimsBalance);
        account->SetEmail(response.Data.email);
    } else {
        Log::Info("GetAccountInfo failed with message: {0}", response.Message);
    }
    co_return response;
}

Task<GenericAsyncResponse<std::string>> RestApiServicesManager::AcceptHandle(Text publicKey, Text playerId) {
    // The request takes the player before the key, the reverse of this method's parameters. Both
    // are text, so the compiler would not notice a swap.
    return _playerHandleRestAPI->AcceptPlayerHandle(Settings().AcceptHandleEndPoint(), {playerId, publicKey});
}

Task<GenericAsyncResponse<std::string>> RestApiServicesManager::GeneratePlayerHandle(Text publicKey, Text playerId) {
    return _playerHandleRestAPI->GeneratePlayerHandle(Settings().GeneratePlayerHandleEndPoint(), {playerId, publicKey});
}

Task<GenericAsyncResponse<PlayerProfileData>> RestApiServicesManager::GetPlayerProfile(Text publicKey, Text playerId) {
    return _playerHandleRestAPI->GetPlayerProfile(Settings().GetPlayerProfileEndPoint(), {playerId, publicKey});
}

Task<GenericAsyncResponse<TandorNFTRestAPI::UserNFTCollection>> RestApiServicesManager::GetUserNFTs(
    Text walletAddress) {
    // This component takes the endpoint last, unlike most of the others; both arguments are text,
    // so mind the order.
    return _tandorNftRestAPI->GetUserNFTs(walletAddress, Settings().GetUserNFTsEndPoint());
}

void RestApiServicesManager::SubmitDeck(Text playerId, const DeckDataObject& deck,
                                        ReplyCallback<std::string> callback) {
    Log::Info("SubmitDeck");
    _deckRestAPI->SubmitDeck(Settings().SubmitDeckEndPoint(), playerId, deck, callback);
}

void RestApiServicesManager::GetDecks(Text playerId, ReplyCallback<std::vector<DeckDataObject>> callback) {
    Log::Info("GetDecks");
    _deckRestAPI->GetDecks(Settings().GetDecksEndPoint(), playerId, callback);
}

// The callback's deck is optional, so test it as well as the success flag before using it.
void RestApiServicesManager::GetDeck(Text playerId, Text deckId,
                                     ReplyCallback<std::optional<DeckDataObject>> callback) {
    Log::Info("GetDeck");
    _deckRestAPI->GetDeck(Settings().GetDeckEndPoint(), playerId, deckId, callback);
}

void RestApiServicesManager::DeleteDeck(Text playerId, Text deckId, ReplyCallback<> callback) {
    Log::Info("DeleteDeck");
    _deckRestAPI->DeleteDeck(Settings().DeleteDeckEndPoint(), playerId, deckId, callback);
}

void RestApiServicesManager::GetRewardReceipts(Text playerId, ReplyCallback<std::vector<RewardReceipt>> callback) {
    _rewardsRestAPI->GetRewardReceipts(Settings().GetReceiptsEndPoint(), playerId, callback);
}

void RestApiServicesManager::GetRewardsList(Text playerId, ReplyCallback<std::vector<Reward>> callback) {
    _rewardsRestAPI->GetRewardsList(Settings().GetRewardsListEndPoint(), playerId, callback);
}

// The callback carries success and a message only; the reward itself is not handed over.
void RestApiServicesManager::GetReward(Text playerId, Text rewardId, ReplyCallback<> callback) {
    _rewardsRestAPI->GetReward(Settings().GetRewardEndPoint(), playerId, rewardId, callback);
}

// There is no success flag or message here: the caller has only the optional to tell a missing
// answer from an empty list of receipts.
Task<std::optional<std::vector<ClaimedReceipt>>> RestApiServicesManager::ClaimRewards(
    Text playerId, const std::vector<std::string>& receiptIds) {
    return _rewardsRestAPI->ClaimRewards(Settings().ClaimRewardsEndPoint(), playerId, receiptIds);
}

Task<GenericAsyncResponse<std::vector<ArenaAvailability>>> RestApiServicesManager::GetPlayersArenasAccess(
    Text publicKey, Text playerId) {
    return _arenaRestAPI->GetPlayerArenasAccess(Settings().GetPlayersArenaAccessEndPoint(), {playerId, publicKey});
}

Task<GenericAsyncResponse<ArenaCatalogs>> RestApiServicesManager::GetArenaConfig(Text publicKey, Text playerId) {
    return _arenaRestAPI->GetArenaConfig(Settings().GetArenaConfigEndPoint(), {playerId, publicKey});
}

void RestApiServicesManager::GetAllActiveTournaments(Text publicKey, Text playerId,
                                                     ReplyCallback<std::vector<TournamentData>> callback) {
    // An unknown player or key is sent as null here, whereas the other tournament requests pass
    // their ids on as they are, empty text included.
    _tournamentRestAPI->GetAllActiveTournaments(Settings().GetAllActiveTournamentsEndPoint(),
                                                WithNulls<GeneralSessionRequest>(playerId, publicKey), callback);
}

// The third id is an arena here, but a tournament in `GetTournament` and `QuitTournament`.
void RestApiServicesManager::GetActiveTournament(Text publicKey, Text playerId, Text arenaId,
                                                 TournamentRestAPI::ActiveCallback callback) {
    _tournamentRestAPI->GetActiveTournament(Settings().GetActiveTournamentEndPoint(), {playerId, publicKey, arenaId},
                                            callback);
}

void RestApiServicesManager::GetTournament(Text publicKey, Text playerId, Text tournamentId,
                                           TournamentRestAPI::ByIdCallback callback) {
    _tournamentRestAPI->GetTournamentById(Settings().GetTournamentEndPoint(), {playerId, publicKey, tournamentId},
                                          callback);
}

void RestApiServicesManager::QuitTournament(Text publicKey, Text playerId, Text tournamentId,
                                            ReplyCallback<int> callback) {
    _tournamentRestAPI->QuitTournament(Settings().QuitTournamentEndPoint(), {playerId, publicKey, tournamentId},
                                       callback);
}

void RestApiServicesManager::CreateTournament(Text publicKey, Text playerId, Text transactionId, Text arenaId,
                                              const DeckDataObject& deck, ReplyCallback<std::string> callback) {
    // Sends the deck's id and its card ids together. `CardIds` keeps order and repeats, so cards
    // "c3", "c1", "c3" go out as exactly that list.
    _tournamentRestAPI->CreateTournament(Settings().CreateTournamentEndPoint(),
                                         {playerId, publicKey, transactionId, arenaId, deck.id, deck.CardIds()},
                                         callback);
}

// Pays first and creates the tournament only from the payment's reply. The caller's callback is
// answered once, by whichever step ends the chain: the payment when it fails or asks for no
// tournament, otherwise the creation.
void RestApiServicesManager::PayArenaWithGLIMS(Text publicKey, Text playerId, Text arenaId, bool isFreeToPlay,
                                               const DeckDataObject& deck, PaymentRestAPI::Payer payer,
                                               ReplyCallback<> callback) {
    // Adapts the creation's reply to a callback without data: the third value, a text, is dropped,
    // while success and message pass through.
    const ReplyCallback<std::string> onCreated{
        *this, [callback](bool success, Text message, Text) { Answer(callback, success, message); }};
    // Captures by copy, so the ids, the deck and the callback are still there if the payment
    // replies after this method has returned.
    const auto onPaid = [=, this](bool success, bool startTournament, Text errorMessage,
                                  const std::optional<PaymentData>& payment) {
        // A failed payment answers false with its error message. A successful one that starts no
        // tournament answers true with an empty message, and nothing is created.
        if (!success || !startTournament) return Answer(callback, success, success ? "" : errorMessage);
        // A reply without payment data still creates the tournament, with an empty transaction id.
        CreateTournament(publicKey, playerId, payment ? payment->TransactionId() : "", arenaId, deck, onCreated);
    };
    _paymentRestAPI->SendGLIMSTokens(isFreeToPlay, deck, arenaId, std::move(payer), {*this, onPaid});
}

Task<GenericAsyncResponse<RaceData>> RestApiServicesManager::GetRace(Text publicKey, Text playerId, Text raceId) {
    return _raceRestAPI->GetRace(Settings().GetRaceEndPoint(), WithNulls<GetRaceRequest>(playerId, publicKey, raceId));
}

Task<EnvelopeResponse<RaceData>> RestApiServicesManager::GetActiveRace(Text publicKey, Text playerId,
                                                                       Text tournamentId) {
    // `RaceRestAPI` reports success here for every reply, whatever its error code, so success
    // alone does not tell that a race was found.
    return _raceRestAPI->GetActiveRace(Settings().GetActiveRaceEndPoint(),
                                       WithNulls<GetActiveRaceRequest>(playerId, publicKey, tournamentId));
}

Task<GenericAsyncResponse<std::string>> RestApiServicesManager::JoinRace(Text publicKey, Text playerId,
                                                                         Text initRaceTimestamp, Text raceId,
                                                                         Text tournamentId, Text trackId,
                                                                         Text selectedDrivonTokenAddress,
                                                                         Text arenaId) {
    // These eight texts are matched by position alone. None goes through `WithNulls`, so an empty
    // `tournamentId` enters the body as empty text, not as null.
    return _raceRestAPI->JoinRace(
        Settings().JoinRaceEndPoint(),
        {playerId, publicKey, initRaceTimestamp, raceId, tournamentId, trackId, selectedDrivonTokenAddress, arenaId});
}

Task<EnvelopeResponse<std::string>> RestApiServicesManager::SubmitRaceResult(Text publicKey, Text playerId,
                                                                             Text raceKey, Text raceId,
                                                                             int racePosition) {
    // `Settings().SubmitRaceResult()` yields the endpoint; it shares its name with this method but
    // does not call it.
    return _raceRestAPI->SubmitRaceResult(Settings().SubmitRaceResult(),
                                          {playerId, publicKey, raceKey, raceId, {racePosition}});
}

Task<GenericAsyncResponse<std::string>> RestApiServicesManager::QuitRace(Text publicKey, Text playerId, Text raceId) {
    return _raceRestAPI->QuitRace(Settings().QuitRaceEndPoint(),
                                  WithNulls<GetRaceRequest>(playerId, publicKey, raceId));
}

// The task carries no value, so a caller can wait for the request but learns nothing of its
// outcome from a result.
Task<> RestApiServicesManager::RequestAGhost(Text arenaId) {
    Log::Info("[RestApiServicesManager]:Requesting a Ghost...");
    return _ghostRestAPI->RequestAGhost(arenaId, Settings().RequestAGhostUrl());
}

void RestApiServicesManager::JoinLiveEvent(Text playfabID, Text publicKey, Text raceId, Text regionCode, Text arenaId,
                                           const CustomData& customData, LiveEventRestAPI::EventCallback callback) {
    // The five ids follow the order of `JoinLiveEventRequest`, where `playfabID` becomes
    // `playerId` and `publicKey` becomes `walletAddress`. `customData` is not an id, so it keeps
    // its default here and is set on the next line.
    auto body = WithNulls<JoinLiveEventRequest>(playfabID, publicKey, raceId, regionCode, arenaId);
    body.customData = customData;
    _liveEventRestAPI->JoinLiveEvent(Settings().JoinLiveEventEndpoint(), body, callback);
}

void RestApiServicesManager::GetLiveEventWindows(ReplyCallback<int, Json> callback) {
    _liveEventRestAPI->GetLiveEventWindows(Settings().GetLiveEventWindows(), callback);
}

void RestApiServicesManager::GetActiveLiveEvent(LiveEventRestAPI::EventCallback callback) {
    _liveEventRestAPI->GetActiveLiveEvent(Settings().GetActiveLiveEventEndPoint(), callback);
}

void RestApiServicesManager::GetLiveEventById(Text eventId, LiveEventRestAPI::EventCallback callback) {
    _liveEventRestAPI->GetLiveEventById(Settings().GetLiveEventByIdEndpoint(), eventId, callback);
}

Task<EnvelopeResponse<BettingRoundData>> RestApiServicesManager::GetBettingRound(Text liveEventId) {
    return _bettingRestAPI->GetBettingRound(Settings().GetBettingRoundEndpoint(), liveEventId);
}

// Needs the id of the round itself, not that of the live event by which `GetBettingRound` finds
// it.
void RestApiServicesManager::GetBettingLiveSummary(Text bettingRoundId, ReplyCallback<int, Json> callback) {
    _bettingRestAPI->GetBettingLiveSummary(Settings().GetBettingSummaryEndpoint(), bettingRoundId, callback);
}

Task<LeaderboardRestAPI::CyclesResponse> RestApiServicesManager::GetLeaderboardCycles(Text arenaId) {
    // An empty arena id selects the campaign's cycles instead of one arena's.
    if (arenaId.empty()) return _leaderboardRestAPI->GetCampaignLeaderboards(Settings().GetLeaderboardCampaignCycles());
    return _leaderboardRestAPI->GetLeaderboardCycles(Settings().GetLeaderboardCyclesEndPoint(), arenaId);
}

Task<LeaderboardRestAPI::RankingResponse> RestApiServicesManager::GetLeaderboardRankingData(Text playerId, Text cycleId,
                                                                                            Text arenaId) {
    // Makes the same test as `GetLeaderboardCycles`, so passing the same `arenaId` to both keeps a
    // cycle and its ranking in the same kind of leaderboard.
    if (arenaId.empty()) {
        return _leaderboardRestAPI->GetCampaignLeaderboardRankings(playerId, cycleId,
                                                                   Settings().GetLeaderboardCampaignCyclesWithId());
    }
    // The arena goes before the cycle here, the reverse of this method's own parameters, and the
    // endpoint comes first, whereas the campaign call takes it last.
    return _leaderboardRestAPI->GetLeaderboardRankings(Settings().GetLeaderboardCycleByIdEndPoint(), playerId, arenaId,
                                                       cycleId);
}

void RestApiServicesManager::GetMaskInfo(Text playerId, ReplyCallback<LeaderboardRestAPI::MaskInfo> callback) {
    _leaderboardRestAPI->GetMaskInfo(Settings().GetMaskInfoEndPoint(), playerId, callback);
}

// Bridges a task to a callback. The callback is answered on success and failure alike, and the
// data is passed either way, so receivers must check the success flag before they use the season.
Task<> RestApiServicesManager::GetCurrentSeason(ReplyCallback<SeasonData> callback) {
    const auto response = co_await _seasonRestAPI->GetCurrentSeason(Settings().GetCurrentSeason());
    Log::Info("GetCurrentSeason success:{0} - message:{1}", response.Success, response.Message);
    Answer(callback, response.Success, response.Message, response.Data);
}

// `seasonId` is taken by value, so the coroutine owns its copy for as long as it is suspended. As
// in `GetCurrentSeason`, the data is passed on even after a failure.
Task<> RestApiServicesManager::GetPlayerSeasonStats(std::string seasonId, ReplyCallback<PlayerSeasonStats> callback) {
    const auto response = co_await _seasonRestAPI->GetPlayerSeasonStats(Settings().GetPlayersSeasonStats(), seasonId);
    Answer(callback, response.Success, response.Message, response.Data);
}

Task<EnvelopeResponse<AlphaTestWindowData>> RestApiServicesManager::GetAlphaTestWindow() {
    return _utilityRestAPI->GetAlphaTestWindow(Settings().AlphaTestWindowEndPoint());
}

// Returns a bare number, with no success flag or message beside it.
Task<std::int64_t> RestApiServicesManager::GetCurrentServerTime() {
    return _utilityRestAPI->GetCurrentTimeSeconds(Settings().GetCurrentTimeEndPoint());
}

Task<GenericAsyncResponse<TreasuryWalletData>> RestApiServicesManager::GetTreasuryWallet() {
    return _utilityRestAPI->GetTreasuryWallet(Settings().TreasuryWalletEndPoint());
}

Task<EnvelopeResponse<PVPOpenWindowsData>> RestApiServicesManager::GetPvpOpenWindow() {
    return _utilityRestAPI->GetPvpOpenWindow(Settings().GetPvpOpenWindowEndPoint());
}

Task<> RestApiServicesManager::SendGameAnalytics(Text payload) {
    return _eventLogRestAPI->SendGameAnalytics(payload, Settings().SendGameAnalyticsEndPoint());
}

// Takes each component from the manager's own object and adds it if it is not there yet, so a
// component that already exists is reused. The request methods use these pointers without a null
// test, so a new API needs a line here before its first call.
void RestApiServicesManager::OnAttach() {
    _authRestAPI = GetObject().GetOrAdd<AuthRestAPI>();
    _utilityRestAPI = GetObject().GetOrAdd<UtilityRestAPI>();
    _playerHandleRestAPI = GetObject().GetOrAdd<PlayerHandleRestAPI>();
    _eventLogRestAPI = GetObject().GetOrAdd<EventLogRestAPI>();
    _tandorNftRestAPI = GetObject().GetOrAdd<TandorNFTRestAPI>();
    _arenaRestAPI = GetObject().GetOrAdd<ArenaRestAPI>();
    _raceRestAPI = GetObject().GetOrAdd<RaceRestAPI>();
    _liveEventRestAPI = GetObject().GetOrAdd<LiveEventRestAPI>();
    _bettingRestAPI = GetObject().GetOrAdd<BettingRestAPI>();
    _tournamentRestAPI = GetObject().GetOrAdd<TournamentRestAPI>();
    _paymentRestAPI = GetObject().GetOrAdd<PaymentRestAPI>();
    _rewardsRestAPI = GetObject().GetOrAdd<RewardsRestAPI>();
    _deckRestAPI = GetObject().GetOrAdd<DeckRestAPI>();
    _ghostRestAPI = GetObject().GetOrAdd<GhostRestAPI>();
    _seasonRestAPI = GetObject().GetOrAdd<SeasonRestAPI>();
    _leaderboardRestAPI = GetObject().GetOrAdd<LeaderboardRestAPI>();
}

void RestApiServicesManager::OnStart() {
    // From here on, other code can find the manager through `ServiceLocator`.
    ServiceLocator::Register<RestApiServicesManager>(*this);
    // Fixes the base URL for `FullUrl`; a later change in what `APIUrl` returns does not affect
    // it.
    _apiUrl = BaseRestAPI::APIUrl();
}

// Works before `OnStart` too, when the base is still unset and `APIUrl` supplies it. The two parts
// are joined as they are, with no slash added: "host" and "/a" give "host/a", but "host" and "a"
// give "hosta".
std::string RestApiServicesManager::FullUrl(Text path) const {
    return _apiUrl.value_or(BaseRestAPI::APIUrl()) + path;
}

}  // namespace tandor
