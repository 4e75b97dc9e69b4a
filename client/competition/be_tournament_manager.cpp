/*
 * Finds out what keeps the player from racing in the selected arena, and runs the payment of its
 * entry fee. A check first downloads the track and the drivon, then looks at the tournament: an
 * inactive one needs a fee, an active one may still have an open race that must be settled. A
 * payment is driven by two backend events, with the caller's callback held in _paymentCallback
 * until one of them arrives. The selected arena is read from the backend service whenever it is
 * needed, so it can change between two steps.
 */
#include "client/competition/be_tournament_manager.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "platform/base/run_local.h"

namespace tandor {
namespace {

constexpr const char* OPPONENT_STILL_RACING =
    "You were disconnected from the matchmaking but your opponent is still in the race. Please wait for the current "
    "match to finish before starting a new one. Try again soon.";
constexpr const char* TOURNAMENT_NOT_READ =
    "Your entry is paid, but the tournament could not be loaded. Please open the arena again.";

Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

std::shared_ptr<ArenaCatalog> SelectedArena() {
    return Backend()->TryGetArenaCatalog(Backend()->CurrentSelectedArena);
}

// Returns a copy, so a coroutine can go on using it after a suspension, whatever happens to
// TournamentsData meanwhile.
TournamentData SelectedTournament() {
    return *Backend()->TournamentsData.GetTournamentByArenaId(Backend()->CurrentSelectedArena);
}

std::string NoSuchArena(const std::string& arenaId) {
    return "there is no arena with id " + arenaId;
}

// Without an AlertService the message is dropped silently, so anything a maintainer must see is
// logged separately.
void Alert(std::string message) {
    if (const auto alerts = ServiceLocator::TryGet<AlertService>()) alerts->Show(std::move(message));
}

void ShowErrorPopup(std::string message) {
    if (const auto alerts = ServiceLocator::TryGet<AlertService>()) alerts->ShowErrorPopup(std::move(message));
}

// A failed request, a reply without an envelope and an envelope without data all count as no open
// race, as do an empty status and STATUS_FINISHED. Any other status counts as open.
std::optional<RaceData> OpenRaceOf(const EnvelopeResponse<RaceData>& reply) {
    if (!reply.Success || !reply.Data || !reply.Data->data) return std::nullopt;
    const RaceData& race = *reply.Data->data;
    if (race.status.empty() || race.status == RaceData::STATUS_FINISHED) return std::nullopt;
    return race;
}

/// An entry that was cut short may have taken the player's last tokens, and must still let them in.
Task<bool> HasUnusedPayment(std::string arenaId) {
    const auto account = CustodialWalletServicesManager::CustodialWallet();
    // The success of the lookup is the whole answer; the data of the reply is not looked at.
    co_return (
        co_await PaymentRestAPI::GetPayment(account->PlayfabId(), account->PubKey(), account->TndToken(), arenaId))
        .Success;
}

}  // namespace

Event<>& BETournamentManager::OpponentStillRacing() {
    static RunLocal<Event<>> event;
    return *event;
}

void BETournamentManager::OnCreate() {
    GetObject().MakePersistent();
}

Task<> BETournamentManager::CheckIfCanContinueWithTournament(CheckCallback finishCheckCallback) {
    co_await CheckAddressables();
    ActionExtenstionHelpers::TryInvoke(finishCheckCallback, co_await CheckTournament());
}

Task<CheckContinueWithTournamentData> BETournamentManager::CheckTournament() {
    const TournamentData tournament = SelectedTournament();
    if (!tournament.IsActive()) {
        // The payment lookup costs a request, so it runs only when the balance is too low. With a
        // fee of 50 and a balance of 30, an unused payment makes isOutOfCoins false while
        // needsToPayFee stays true, so the caller still goes through the payment step.
        const bool isOutOfCoins = IsOutOfCoins() && !co_await HasUnusedPayment(Backend()->CurrentSelectedArena);
        co_return CheckContinueWithTournamentData{.needsToPayFee = true, .isOutOfCoins = isOutOfCoins};
    }

    const std::optional<RaceData> race = OpenRaceOf(co_await Backend()->GetActiveRace(tournament.id));
    if (!race) {
        Log::Info("raceData does not exist on Backend!");
        co_return CheckContinueWithTournamentData{};
    }
    co_return co_await SettleOpenRace(tournament.arenaId, *race);
}

// Both parameters are taken by value because the coroutine suspends in QuitRace. Only a race
// outside player-versus-player arenas is quit; an unknown arena or a waiting opponent leaves it
// open.
Task<CheckContinueWithTournamentData> BETournamentManager::SettleOpenRace(std::string arenaId, RaceData race) {
    bool wasQuit = false;
    if (const auto arena = Backend()->TryGetArenaCatalog(arenaId); !arena) {
        ShowErrorPopup(NoSuchArena(arenaId));
        Log::Error("{0}", NoSuchArena(arenaId));
    } else if (arena->IsPVP()) {
        ShowErrorPopup(OPPONENT_STILL_RACING);
        OpponentStillRacing().Raise();
    } else {
        Alert("You have an ongoing race. We are finalizing it...");
        wasQuit = co_await Backend()->QuitRace(race.id);
    }
    Log::Info("[BETournamentManager]::CheckIfCanContinueWithTournament():: Race exists: status:{0}", race.status);
    // Exactly one of the two flags is true: a quit that fails is reported as a race still going
    // on.
    co_return CheckContinueWithTournamentData{.thereIsARaceOnGoing = !wasQuit, .raceWasQuit = wasQuit};
}

// Not the plain opposite of CanPayFee: for an unknown arena both are false, and a free arena is
// never out of coins whatever the balance.
bool BETournamentManager::IsOutOfCoins() {
    const auto arena = SelectedArena();
    if (!arena) Log::Error("{0}", NoSuchArena(Backend()->CurrentSelectedArena));
    return arena && !arena->FreeToPlay() && !CanPayFee();
}

// A balance equal to the fee is enough: 50 pays a fee of 50.
bool BETournamentManager::CanPayFee() {
    const auto arena = SelectedArena();
    return arena && CustodialWalletServicesManager::CustodialWallet()->GlimsBalance() >=
                        static_cast<float>(arena->GetEntryFee());
}

Task<> BETournamentManager::CheckAddressables() {
    co_await CheckTrackDownloaded(SelectedTournament());
    co_await CheckDrivonDownloaded();
}

// The dictionary maps a scene key to whether its content is downloaded. Only an entry that is
// false starts a download; a missing entry is just logged, and the check goes on without the
// track.
Task<> BETournamentManager::CheckTrackDownloaded(TournamentData tournament) {
    const auto arena = Backend()->TryGetArenaCatalog(tournament.arenaId);
    if (!arena) co_return;

    const std::string& key = arena->GetSceneName();
    const auto content = ServiceLocator::TryGet<AddressableManager>();
    if (key.empty()) {
        const std::string message = Format("SceneKey for track:{0} was not found on our servers.", arena->GetTrackID());
        Log::Error("{0}", message);
        Alert(message);
    } else if (!content || !content->ArenaAssetDownloadedDict().contains(key)) {
        Log::Error(
            "[BETournamentManager]::IsTrackDownloaded():: trackid:{0} is not in the "
            "AddressableManager.ArenaAssetDownloadedDict",
            key);
    } else if (!content->ArenaAssetDownloadedDict().at(key)) {
        co_await content->DownloadArenaAsset(key);
    }
}

Task<> BETournamentManager::CheckDrivonDownloaded() {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    const auto player = players ? players->ContainsPlayerData(Backend()->PlayfabID()) : nullptr;
    const auto drivon = player ? AsDrivon(player->TryGetSelectedDrivon()) : nullptr;
    // Any missing link, from the players' service to the selected drivon, ends this step quietly
    // and does not stop the check.
    if (!drivon) co_return;

    if (drivon->isDrivonDownloaded) {
        Log::Info("[BETournamentManager]:CheckDrivonDownloaded(): Drivon downloaded...");
    } else {
        // The temporary manager lives until the whole co_await expression ends, so it outlasts the
        // download task.
        co_await std::make_shared<DrivonsAddressablesManager>()->DownloadDrivon(drivon);
    }
}

void BETournamentManager::PayFee(PaymentCallback paymentCallback) {
    _paymentCallback = std::move(paymentCallback);
    // Both subscriptions must stand before the tokens are sent, or an outcome raised during
    // SendTokensToPayFee would be missed.
    Backend()->OnSendTokensToPayFeeSuccessCallback.Subscribe(*this, &BETournamentManager::PayFeeSuccessCallback);
    Backend()->OnSendTokensToPayFeeFailedCallback.Subscribe(*this, &BETournamentManager::PayFeeFailCallback);

    Log::Info("[BETournamentManager]::PayFee() Paying the entry fee of {0}", Backend()->CurrentSelectedArena);
    Backend()->SendTokensToPayFee();
}

Task<> BETournamentManager::PayFeeSuccessCallback(std::string message) {
    // Ending the payment before the first suspension moves the callback into this coroutine, so a
    // new payment can begin while the balances are still loading.
    const PaymentCallback answer = EndPayment();
    // Copied now, because the player may select another arena during the wait below.
    const std::string arenaId = Backend()->CurrentSelectedArena;

    co_await Backend()->UpdateTokenBalances();
    // This call is not awaited, so the lambdas copy the callback and the message: the coroutine
    // may have finished when they run. Both pass true last, since the fee is already paid even if
    // the tournament cannot be read.
    Backend()->GetActiveTournament(arenaId, {*this, [=] { answer(true, message, true); }},
                                   {*this, [=] { answer(false, TOURNAMENT_NOT_READ, true); }});
}

void BETournamentManager::PayFeeFailCallback(const std::string& message) {
    EndPayment()(false, message, false);
}

// Only one of the two events ends a payment, so both subscriptions are removed; a leftover one
// would fire during the next payment. Emptying the member hands the callback over for a single
// use.
BETournamentManager::PaymentCallback BETournamentManager::EndPayment() {
    Backend()->OnSendTokensToPayFeeSuccessCallback.Unsubscribe(*this);
    Backend()->OnSendTokensToPayFeeFailedCallback.Unsubscribe(*this);
    return std::exchange(_paymentCallback, nullptr);
}

}  // namespace tandor
