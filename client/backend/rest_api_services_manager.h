/*
 * Gathers the calls to the backend, from signing in to leaderboards, behind one component whose
 * fields hold the clients and an API address but no current player, so the ids and keys a request
 * needs come in as arguments. Some methods return a task whose value is the result, and others
 * return nothing and answer through a callback. The two season calls combine these: their task
 * carries no value and the data goes to the callback. `Text` is a reference, so passing one copies
 * nothing by itself; keep the strings alive until the task has finished.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/settings/rest_api_settings.h"
#include "client/backend/competition/betting_rest_api.h"
#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition/live_event_rest_api.h"
#include "client/backend/competition/season_rest_api.h"
#include "client/backend/competition/tournament_rest_api.h"
#include "client/backend/general/event_log_rest_api.h"
#include "client/backend/general/utility_rest_api.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/player/auth_rest_api.h"
#include "client/backend/player/deck_rest_api.h"
#include "client/backend/player/player_handle_rest_api.h"
#include "client/backend/player/rewards_rest_api.h"
#include "client/backend/player/tandor_nft_rest_api.h"
#include "client/backend/racing/arena_rest_api.h"
#include "client/backend/racing/ghost_rest_api.h"
#include "client/backend/racing/race_rest_api.h"

namespace tandor {

/// The front door to the backend: it hands each operation, with its path, to the client that performs it.
///
/// It adds those clients to its own object, and registers itself when it starts. Calls may overlap freely.
class RestApiServicesManager : public Component {
public:
    using Text = const std::string&;
    using TextResponse = GenericAsyncResponse<std::string>;

    // Asks `Get()` again on each call, so the manager keeps no settings of its own that could go
    // stale.
    const RestApitSettingsScriptableObject& Settings() const { return RestApitSettingsScriptableObject::Get(); }

    // Signing in.

    Task<GenericAsyncResponse<AuthRestAPI::NonceData>> Nonce(Text publicKey);
    Task<SignInResponse> SignInWallet(Text signature, Text publicKey);
    Task<SignInResponse> SignInWithFractal(Text signature, Text authProvider, Text verifier, Text publicKey,
                                           Text userName);
    Task<SignInResponse> SignInWithFirebase(Text idToken, Text authProvider, Text authProviderUserId, Text verifier,
                                            Text verifierUserId, Text userName, Text email);
    // The verifier comes before the signature here, while `SignInWithFractal` takes the signature
    // first and the verifier third. Both are `Text`, so arguments carried over from one call to
    // the other still compile in the wrong order.
    Task<SignInResponse> SignInGhostAI(Text verifier, Text signature, Text authProvider, Text authProviderUserId);
    /// On success the account record gets its player id, entity id and wallet address.
    Task<GenericAsyncResponse<PlayerLoginData>> PlayerLogin();
    /// On success the account record gets its user id, player id, balance and e-mail address.
    Task<GenericAsyncResponse<AccountInfo>> GetAccountInfo();

    // The player and what they own.

    Task<TextResponse> AcceptHandle(Text publicKey, Text playerId);
    Task<TextResponse> GeneratePlayerHandle(Text publicKey, Text playerId);
    Task<GenericAsyncResponse<PlayerProfileData>> GetPlayerProfile(Text publicKey, Text playerId);
    // Keyed by wallet address instead of player id. A caller that reads the address from the
    // account record needs a successful `PlayerLogin` first, since that is what puts it there.
    Task<GenericAsyncResponse<TandorNFTRestAPI::UserNFTCollection>> GetUserNFTs(Text walletAddress);

    void SubmitDeck(Text playerId, const DeckDataObject& deck, ReplyCallback<std::string> callback);
    void GetDecks(Text playerId, ReplyCallback<std::vector<DeckDataObject>> callback);
    // The optional lets the callback be told that there is no deck, so test it before reading the
    // deck.
    void GetDeck(Text playerId, Text deckId, ReplyCallback<std::optional<DeckDataObject>> callback);
    void DeleteDeck(Text playerId, Text deckId, ReplyCallback<> callback);

    void GetRewardReceipts(Text playerId, ReplyCallback<std::vector<RewardReceipt>> callback);
    void GetRewardsList(Text playerId, ReplyCallback<std::vector<Reward>> callback);
    // The callback type names no reward. A caller that wants the contents of one gets them through
    // `GetRewardsList`.
    void GetReward(Text playerId, Text rewardId, ReplyCallback<> callback);
    // No list and an empty list are different results: `RewardsBackend::ClaimRewards`, which has
    // the same return type, uses none for a failure. Test the optional before looping over the
    // receipts.
    Task<std::optional<std::vector<ClaimedReceipt>>> ClaimRewards(Text playerId,
                                                                  const std::vector<std::string>& receiptIds);

    // Arenas and tournaments.

    Task<GenericAsyncResponse<std::vector<ArenaAvailability>>> GetPlayersArenasAccess(Text publicKey, Text playerId);
    Task<GenericAsyncResponse<ArenaCatalogs>> GetArenaConfig(Text publicKey, Text playerId);

    void GetAllActiveTournaments(Text publicKey, Text playerId, ReplyCallback<std::vector<TournamentData>> callback);
    void GetActiveTournament(Text publicKey, Text playerId, Text arenaId, TournamentRestAPI::ActiveCallback callback);
    void GetTournament(Text publicKey, Text playerId, Text tournamentId, TournamentRestAPI::ByIdCallback callback);
    void QuitTournament(Text publicKey, Text playerId, Text tournamentId, ReplyCallback<int> callback);
    // Wants a transaction id from the caller, so the payment has to come first.
    // `PayArenaWithGLIMS` takes a payer in its place and covers both steps.
    void CreateTournament(Text publicKey, Text playerId, Text transactionId, Text arenaId, const DeckDataObject& deck,
                          ReplyCallback<std::string> callback);
    /// Pays and then opens a tournament, and calls back once. The backend knows the fee.
    void PayArenaWithGLIMS(Text publicKey, Text playerId, Text arenaId, bool isFreeToPlay, const DeckDataObject& deck,
                           PaymentRestAPI::Payer payer, ReplyCallback<> callback);

    // Races.

    Task<GenericAsyncResponse<RaceData>> GetRace(Text publicKey, Text playerId, Text raceId);
    Task<EnvelopeResponse<RaceData>> GetActiveRace(Text publicKey, Text playerId, Text tournamentId);
    // All eight arguments are `Text`, so the compiler cannot catch a swap. The race id precedes
    // the tournament id, and the arena id comes last.
    Task<TextResponse> JoinRace(Text publicKey, Text playerId, Text initRaceTimestamp, Text raceId, Text tournamentId,
                                Text trackId, Text selectedDrivonTokenAddress, Text arenaId);
    // The race key precedes the race id, and both are plain text; only the position has a type of
    // its own.
    Task<EnvelopeResponse<std::string>> SubmitRaceResult(Text publicKey, Text playerId, Text raceKey, Text raceId,
                                                         int racePosition);
    Task<TextResponse> QuitRace(Text publicKey, Text playerId, Text raceId);
    Task<> RequestAGhost(Text arenaId);

    // Live events and their bets.

    void JoinLiveEvent(Text playfabID, Text publicKey, Text raceId, Text regionCode, Text arenaId,
                       const CustomData& customData, LiveEventRestAPI::EventCallback callback);
    // Hands over raw `Json` instead of a record, so the caller has to look up the members and cope
    // with absent ones.
    void GetLiveEventWindows(ReplyCallback<int, Json> callback);
    void GetActiveLiveEvent(LiveEventRestAPI::EventCallback callback);
    void GetLiveEventById(Text eventId, LiveEventRestAPI::EventCallback callback);
    Task<EnvelopeResponse<BettingRoundData>> GetBettingRound(Text liveEventId);
    // Takes the id of a betting round, not of a live event. With only the event's id at hand, call
    // `GetBettingRound` first.
    void GetBettingLiveSummary(Text bettingRoundId, ReplyCallback<int, Json> callback);

    // Leaderboards and seasons. An empty arena id stands for the campaign.

    Task<LeaderboardRestAPI::CyclesResponse> GetLeaderboardCycles(Text arenaId);
    Task<LeaderboardRestAPI::RankingResponse> GetLeaderboardRankingData(Text playerId, Text cycleId, Text arenaId);
    void GetMaskInfo(Text playerId, ReplyCallback<LeaderboardRestAPI::MaskInfo> callback);
    Task<> GetCurrentSeason(ReplyCallback<SeasonData> callback);
    // The season id is taken by value, unlike the `Text` arguments elsewhere, so the task can own
    // its string and the caller's may go away.
    Task<> GetPlayerSeasonStats(std::string seasonId, ReplyCallback<PlayerSeasonStats> callback);

    // What is the same for every player.

    Task<EnvelopeResponse<AlphaTestWindowData>> GetAlphaTestWindow();
    // The result is a bare number with no success flag or message beside it, unlike the responses
    // of the neighbouring calls.
    Task<std::int64_t> GetCurrentServerTime();
    Task<GenericAsyncResponse<TreasuryWalletData>> GetTreasuryWallet();
    Task<EnvelopeResponse<PVPOpenWindowsData>> GetPvpOpenWindow();
    Task<> SendGameAnalytics(Text payload);

protected:
    void OnAttach() override;
    void OnStart() override;

private:
    // Being const, this cannot fill in `_apiUrl`; the address has to be stored by a non-const
    // method.
    std::string FullUrl(Text path) const;

    Ref<AuthRestAPI> _authRestAPI;
    Ref<UtilityRestAPI> _utilityRestAPI;
    Ref<PlayerHandleRestAPI> _playerHandleRestAPI;
    Ref<EventLogRestAPI> _eventLogRestAPI;
    Ref<TandorNFTRestAPI> _tandorNftRestAPI;
    Ref<ArenaRestAPI> _arenaRestAPI;
    Ref<RaceRestAPI> _raceRestAPI;
    Ref<LiveEventRestAPI> _liveEventRestAPI;
    Ref<BettingRestAPI> _bettingRestAPI;
    Ref<TournamentRestAPI> _tournamentRestAPI;
    Ref<PaymentRestAPI> _paymentRestAPI;
    Ref<RewardsRestAPI> _rewardsRestAPI;
    Ref<DeckRestAPI> _deckRestAPI;
    Ref<GhostRestAPI> _ghostRestAPI;
    Ref<SeasonRestAPI> _seasonRestAPI;
    Ref<LeaderboardRestAPI> _leaderboardRestAPI;
    // Empty until an address has been stored, which keeps "not set yet" apart from an address that
    // is an empty string.
    std::optional<std::string> _apiUrl;
};

}  // namespace tandor
