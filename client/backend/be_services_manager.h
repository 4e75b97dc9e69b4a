#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/account/login_service.h"
#include "client/app/time/time_service.h"
#include "client/backend/backend_caches.h"
#include "client/backend/browser_pages.h"
#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition_backend.h"
#include "client/backend/live_event_backend.h"
#include "client/backend/payment/fee_payer.h"
#include "client/backend/player/tandor_nft_rest_api.h"
#include "client/backend/race_backend.h"
#include "client/backend/records/betting_round_data.h"
#include "client/backend/records/deck_data_object.h"
#include "client/backend/records/live_event_data.h"
#include "client/backend/records/race_data.h"
#include "client/backend/records/reward_records.h"
#include "client/backend/records/season_data.h"
#include "client/backend/records/tournaments_data.h"
#include "client/backend/rewards_backend.h"
#include "client/backend/tournament_backend.h"

namespace tandor {

class BrowserInteraction;
class IInteraction;
class MobileInteraction;
class RestApiServicesManager;
struct PlayerProfileData;
struct TandorObject;

/// The game's one service over the backend: it loads the player's data after a sign-in, keeps what screens read in its
/// `BackendCaches`, and adds the player's identity and the alerts to each operation. Most operations belong to one of
/// the roles that it derives from, and a caller that asks of one role only reaches the service as that role.
class BEServicesManager : public Component,
                          public IServerClock,
                          public BackendCaches,
                          public BrowserPages,
                          public TournamentBackend,
                          public CompetitionBackend,
                          public RaceBackend,
                          public LiveEventBackend,
                          public RewardsBackend {
public:
    /// The wallet type that marks a browser wallet.
    static constexpr const char* PhantomWalletType = "external";

    BEServicesManager();
    ~BEServicesManager() override;

    Ref<MobileInteraction> mobileInteraction;
    Ref<BrowserInteraction> browserInteraction;
    Ref<RestApiServicesManager> restApiServicesManager;

    /// The deck that the player enters arenas with, or none. The start-up gives the one that `DecksService` selected.
    std::function<std::optional<DeckDataObject>()> selectedDeck;
    /// How entry fees are paid. The start-up gives the sign-in provider's way.
    FeePayer payEntryFee;
    /// Whether the race about to be joined is one against other players. The start-up asks the game manager.
    std::function<bool()> isMultiplayerRace;

    /// The services start; the sign-in providers are initialised then.
    Event<> Initializing;
    /// `ProcessServerLogin` has begun to load the player's data, which the start-up shows.
    Event<> ServerLoginStarted;
    /// `ProcessServerLogin` has loaded the player's data: the start-up opens the lobby, or the choice of a handle
    /// for an account without one.
    Event<> ServerLoginFinished;
    /// The load after a sign-in has ended, however its requests fared.
    Event<> PlayerLoggedIn;
    /// The page that the client runs in had the player signed in with this service.
    Event<LoginService> SignedInByPage;
    /// Raised as `LogOut` begins.
    Event<> PlayerLoggingOut;
    /// The player has logged out of the wallet; what was kept for them goes, and the sign-in providers sign out.
    Event<> PlayerLoggedOut;

    // The player's data as the load after a sign-in brings it, for their record.

    /// Also after a failure, with what the reply held.
    Event<const TandorNFTRestAPI::UserNFTCollection&> NFTsReceived;
    /// The account has its handle from the backend: read with the profile, or just accepted.
    Event<const std::string&> PlayerHandleConfirmed;
    /// The player's ratings in the arenas against other players, by arena id, as a profile gave them.
    Event<const std::map<std::string, int>&> PvpRatingsReceived;

    Event<> OnTokenBalancesUpdated;
    Event<const std::string&> OnSendTokensToPayFeeSuccessCallback;
    Event<const std::string&> OnSendTokensToPayFeeFailedCallback;
    /// An entry fee that costs something is being paid; one of the two fee events ends it.
    Event<> FeePaymentStarted;

    // The session.

    void Initialize(const Callback<>& initializationComplete = {});
    /// `LoginSucceed` between `ServerLoginStarted` and `ServerLoginFinished`.
    Task<> ProcessServerLogin();
    /// Loads the player's data, and from then on keeps the clock in step with the backend's.
    Task<> LoginSucceed();
    /// The caches keep the player's data until the next sign-in.
    void LogOut();

    std::string PublicKey() const;
    std::string PlayfabID() const;
    /// Raises `OnTokenBalancesUpdated` after a failure too.
    Task<bool> UpdateTokenBalances();
    /// The account gets the proposed handle, or "unknown-username".
    Task<GenericAsyncResponse<std::string>> GeneratePlayerHandle();
    Task<GenericAsyncResponse<std::string>> AcceptPlayerHandle();
    /// None after a failure.
    Task<std::optional<PlayerProfileData>> UpdatePlayerMMRData();
    Task<std::int64_t> GetCurrentServerTime() override;

    // Arenas and tournaments: what the `TournamentBackend` says. A caller through the service has the same defaults.

    Task<PvpOpenWindow> GetPvpOpenWindow() override;
    void GetActiveTournaments(Callback<> callback) override;
    void QuitTournament(const std::string& tournamentId, Callback<> successCallback,
                        Callback<> failureCallback = {}) override;
    void GetActiveTournament(const std::string& arenaId, Callback<> successCallback,
                             Callback<> failureCallback = {}) override;
    void GetTournamentById(const std::string& tournamentId, const std::string& arenaId, Callback<> callback) override;
    void SendTokensToPayFee() override;

    // Races, live events and pods: what the `RaceBackend`, the `LiveEventBackend` and the `RewardsBackend` say.

    const std::string& InitRaceTimestamp() const override { return _initRaceTimestamp; }
    const std::string& RaceId() const override { return _raceId; }
    Task<GenericAsyncResponse<std::string>> JoinRace(const std::string& selectedDrivonTokenAddress,
                                                     const std::string& raceId, const std::string& trackId) override;
    Task<> SubmitRaceResult(bool playerWon) override;
    Task<GenericAsyncResponse<RaceData>> GetRaceById() override;
    Task<EnvelopeResponse<RaceData>> GetActiveRace(const std::string& tournamentId) override;
    Task<bool> QuitRace(std::string raceId) override;
    Task<GenericAsyncResponse<RaceData>> CheckRaceReconnection(const std::string& raceId) override;

    void JoinLiveEvent(const CustomData& customData, const std::string& matchId, const std::string& regionCode,
                       Callback<int> callback) override;
    void GetActiveLiveEvent(Callback<bool> callback) override;
    void GetLiveEventById(const std::string& eventId, Callback<bool> callback) override;
    void GetLiveEventWindows(Callback<const Json&> callbackWithData) override;
    Task<EnvelopeResponse<BettingRoundData>> GetBettingRoundByLiveEventID(std::string liveEventId) override;
    void GetBettingLiveSummary(const std::string& bettingRoundId, Callback<const Json&> callback) override;

    void UpdateRewardReceipts(ReplyCallback<std::vector<RewardReceipt>> callback) override;
    Task<> UpdateReceipts() override;
    Task<std::optional<std::vector<ClaimedReceipt>>> ClaimRewards(const std::vector<std::string>& receiptIds) override;
    void GetRewardsList(ReplyCallback<std::vector<Reward>> callback) override;
    void GetReward(const std::string& rewardId, ReplyCallback<> callback) override;

    // Decks.

    /// Calls back with the deck's id.
    void SubmitDeck(const DeckDataObject& deck, ReplyCallback<std::string> callback);
    void GetDecks(ReplyCallback<std::vector<DeckDataObject>> callback);
    void GetDeck(const std::string& deckId, ReplyCallback<std::optional<DeckDataObject>> callback);
    void DeleteDeck(const std::string& deckId, ReplyCallback<> callback);

    // Leaderboards, seasons and the event log: what the `CompetitionBackend` says.

    Task<LeaderboardRestAPI::CyclesResponse> GetLeaderboardCycles(const std::string& arenaId) override;
    Task<LeaderboardRestAPI::RankingResponse> GetLeaderboardRankingData(const std::string& arenaId,
                                                                        const std::string& cycleId) override;
    void GetMaskInfo(const std::string& playerId, ReplyCallback<LeaderboardRestAPI::MaskInfo> callback) override;
    Task<> GetCurrentSeason(Callback<bool, const std::optional<SeasonData>&> callback = {}) override;
    Task<> GetPlayerSeasonStats(const std::string& seasonId,
                                Callback<bool, const PlayerSeasonStats&> callback) override;
    Task<> SendGameAnalytics(const std::string& payload) override;

    // The page that hosts the browser build.

    /// Always, from `Initialize` on, unless the page says that the alpha test is closed to the player.
    bool IsAlphaAvailable() const;
    /// Empty on the phone.
    const std::string& DailyClaimYourGLIMS() const;
    void EndAlphaPreview();
    /// Takes over the account that the page has signed in. Throws JsonError, with nothing changed, for a malformed one.
    void UpdateTandorObjectWebGL();

    // Pages. Those that open in the system's browser are the `BrowserPages`.

    /// Leads the player to a newer version, in the device's way.
    void UpdateVersion();

protected:
    void OnCreate() override;
    virtual void OnPlayerLoggedIn() { PlayerLoggedIn.Raise(); }

private:
    static void Alert(std::string message);

    Task<> GetBasicUserDataAndContinueToMenu();
    Task<> ProcessGetArenaConfig();
    Task<> GetPlayerAvailableArenas();
    Task<> GetUserNFTs(std::string walletAddress);
    Task<> GetPlayerProfile();
    void CopyRatings(const PlayerProfileData& profile) const;

    void SetTournamentData(std::optional<TournamentData> found, const std::string& arenaId);
    void StoreLiveEvent(int errorCode, std::shared_ptr<tandor::LiveEventData> event);
    ReplyCallback<int, std::shared_ptr<tandor::LiveEventData>> LiveEventReader(std::string operation,
                                                                               Callback<bool> callback);

    IInteraction& Interaction() const;

    /// The host interaction in use, the phone's from `Initialize` on.
    Ref<IInteraction> _interaction;
    std::unique_ptr<TandorObject> _tandorObject;
    std::string _initRaceTimestamp;
    std::string _raceId;
    std::string _raceKey;
};

}  // namespace tandor
