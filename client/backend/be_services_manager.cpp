/*
 * Runs the player's session against the backend, from initialisation through the load after a
 * sign-in to logging out. `ProcessServerLogin` notes the current account, has `LoginSucceed` load
 * arenas and collection first and the profile after them, and announces the end only if that
 * account is still signed in. Replies land in the inherited caches, go to the account record or
 * leave as events. The object behind `_tandorObject` is reset by `Initialize` and replaced by
 * `UpdateTandorObjectWebGL`, so getters that read it reflect whichever ran last.
 */
#include "client/backend/be_services_manager.h"

#include <algorithm>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/account/interaction.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/backend/alert_constants.h"
#include "client/backend/host/tandor_object.h"
#include "client/backend/records/player_profile_data.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/content/balancing_manager.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

std::shared_ptr<CustodialWallet> Account() {
    return CustodialWalletServicesManager::CustodialWallet();
}

/// Logging out, and signing in again, replace the record, so a load that began for this one is no longer wanted.
bool IsStillSignedIn(const std::shared_ptr<CustodialWallet>& account) {
    // Compares the records' identity, not their contents, so the same player signing in again
    // counts as a change. The caller's shared pointer keeps the old record alive, so a new one
    // cannot take its address.
    return Account() == account;
}

}  // namespace

BEServicesManager::BEServicesManager() : _tandorObject(std::make_unique<TandorObject>()) {}

// Defined here because destroying `_tandorObject` needs the complete `TandorObject`, which the
// header only declares.
BEServicesManager::~BEServicesManager() = default;

void BEServicesManager::OnCreate() {
    GetObject().MakePersistent();
}

void BEServicesManager::Initialize(const Callback<>& initializationComplete) {
    _interaction = mobileInteraction;
    Initializing.Raise();
    // Only the tournaments are cleared; the other caches keep their contents until a reply
    // replaces them.
    TournamentsData.Clear();
    *_tandorObject = {{.tandor = {.alphaAvailable = true}}};
    initializationComplete();
}

Task<> BEServicesManager::ProcessServerLogin() {
    // Taken before the first wait, as the record to compare with once the load has ended.
    const auto account = Account();
    ServerLoginStarted.Raise();
    co_await LoginSucceed();
    if (!IsStillSignedIn(account))
        co_return Log::Info("The player's data came for an account that is no longer signed in");
    ServerLoginFinished.Raise();
    Log::Info("player logged in");
}

Task<> BEServicesManager::LoginSucceed() {
    _tandorObject->tandorData.solana.publicKey = PublicKey();
    co_await GetBasicUserDataAndContinueToMenu();
    // Not awaited, so the sign-in does not wait for the first clock offset.
    TimeService::Init(*this);
}

bool BEServicesManager::IsAlphaAvailable() const {
    return _tandorObject->tandorData.tandor.alphaAvailable;
}

const std::string& BEServicesManager::DailyClaimYourGLIMS() const {
    return _tandorObject->tandorData.user.rewardAmount;
}

IInteraction& BEServicesManager::Interaction() const {
    // A scene that never initialises the services, as the spectator's, still has the phone's.
    return _interaction ? *_interaction : *mobileInteraction;
}

void BEServicesManager::EndAlphaPreview() {
    Interaction().EndAlphaPreview();
}

void BEServicesManager::UpdateTandorObjectWebGL() {
    // Never logged: the page's account object may hold the wallet's secrets as well.
    *_tandorObject = {ReadJson<TandorData>(browserInteraction->GetWindowTandor())};
    const User& user = _tandorObject->tandorData.user;
    // Only the type "external" selects Phantom; any other value, even an empty one, selects
    // Fractal.
    const LoginService service =
        user.primaryWalletType == PhantomWalletType ? LoginService::Phantom : LoginService::Fractal;
    // Raised before the account is replaced, so handlers that look up the account still find the
    // earlier one.
    SignedInByPage.Raise(service);
    CustodialWalletServicesManager::SetCustodialWallet(
        std::make_shared<CustodialWallet>(service, user.entityId, user.walletAddress, user.primaryWalletType,
                                          user.playerHandle, "", user.playerId, 0, user.entityId));
    // Gives the screens the page's arenas at once; a later successful `GetPlayerAvailableArenas`
    // replaces them.
    ArenasAvailabilities = _tandorObject->tandorData.tandor.arenas;
}

void BEServicesManager::LogOut() {
    // Handlers of this event run before the wallet logout begins, and those of `PlayerLoggedOut`
    // after that call returns.
    PlayerLoggingOut.Raise();
    Interaction().LogOutUserFromWallet();
    PlayerLoggedOut.Raise();
}

void BEServicesManager::UpdateVersion() {
    Interaction().UpdateVersion();
}

// Needs an account record, as `PlayfabID` does, so call neither before one is set.
std::string BEServicesManager::PublicKey() const {
    return Account()->PubKey();
}

std::string BEServicesManager::PlayfabID() const {
    return Account()->PlayfabId();
}

Task<bool> BEServicesManager::UpdateTokenBalances() {
    const auto response = co_await restApiServicesManager->GetAccountInfo();
    // The balance is only logged here, and the event below carries no amount.
    if (response.Success) Log::Info("[BEServicesManager]::UpdateTokenBalances() glims={0}", response.Data.glimsBalance);
    OnTokenBalancesUpdated.Raise();
    co_return response.Success;
}

Task<GenericAsyncResponse<std::string>> BEServicesManager::GeneratePlayerHandle() {
    const auto response = co_await restApiServicesManager->GeneratePlayerHandle(PublicKey(), PlayfabID());
    // A failure still gives the account a name to show, while the caller sees the failed response.
    Account()->SetPlayerHandle(response.Success ? response.Data : "unknown-username");
    co_return response;
}

Task<GenericAsyncResponse<std::string>> BEServicesManager::AcceptPlayerHandle() {
    const auto response = co_await restApiServicesManager->AcceptHandle(PublicKey(), PlayfabID());
    // Announces the handle that the account already holds, such as the one from
    // `GeneratePlayerHandle`, not a value from this reply.
    if (response.Success) PlayerHandleConfirmed.Raise(Account()->PlayerHandle());
    co_return response;
}

Task<std::optional<PlayerProfileData>> BEServicesManager::UpdatePlayerMMRData() {
    const auto response = co_await restApiServicesManager->GetPlayerProfile(PublicKey(), PlayfabID());
    if (!response.Success) co_return std::nullopt;
    // The ratings go out before the caller gets the profile.
    CopyRatings(response.Data);
    co_return response.Data;
}

Task<std::int64_t> BEServicesManager::GetCurrentServerTime() {
    return restApiServicesManager->GetCurrentServerTime();
}

void BEServicesManager::Alert(std::string message) {
    // Without a registered alert service the message is dropped.
    if (const auto alerts = ServiceLocator::TryGet<AlertService>()) alerts->Show(std::move(message));
}

Task<> BEServicesManager::GetBasicUserDataAndContinueToMenu() {
    // Racers take their stats from the balancing, and decks their cards.
    co_await ServiceLocator::Get<BalancingManager>()->WaitForAllConfigs();

    // The player may give up on this load, sign in again and log out before it ends; then nothing more is asked.
    const auto account = Account();
    // These three do not need each other's results, so they wait together.
    co_await WhenAll({ProcessGetArenaConfig(), GetPlayerAvailableArenas(), GetUserNFTs(PublicKey())});
    if (!IsStillSignedIn(account)) co_return;
    // Must follow the arena configuration, because `CopyRatings` passes on ratings only for arenas
    // in the catalogue.
    co_await GetPlayerProfile();
    if (!IsStillSignedIn(account)) co_return;
    // Reached even when requests failed, since each step deals with its own failure and returns
    // normally.
    OnPlayerLoggedIn();
}

Task<> BEServicesManager::ProcessGetArenaConfig() {
    const auto response = co_await restApiServicesManager->GetArenaConfig(PublicKey(), PlayfabID());
    // Replaced before the check, so a failed reply also overwrites the catalogue with whatever
    // data it holds.
    ArenasCatalog = response.Data;
    if (!response.Success) Alert(AlertConstants::DefaultErrorMessage);
}

Task<> BEServicesManager::GetPlayerAvailableArenas() {
    const auto response = co_await restApiServicesManager->GetPlayersArenasAccess(PublicKey(), PlayfabID());
    // Unlike the catalogue, the previous access list survives a failure.
    if (!response.Success) co_return Alert(AlertConstants::DefaultErrorMessage);
    ArenasAvailabilities = response.Data;
}

// Takes the address by value: the caller passes a temporary, and the coroutine needs its own copy
// across the wait.
Task<> BEServicesManager::GetUserNFTs(std::string walletAddress) {
    const auto collection = (co_await restApiServicesManager->GetUserNFTs(walletAddress)).Data;
    NFTsReceived.Raise(collection);
}

Task<> BEServicesManager::GetPlayerProfile() {
    const std::optional<PlayerProfileData> profile = co_await UpdatePlayerMMRData();
    // A failed profile raises no alert and leaves the handle as it was, and the sign-in carries
    // on.
    if (!profile) co_return;

    Account()->SetPlayerHandle(profile->playerHandle);
    PlayerHandleConfirmed.Raise(profile->playerHandle);
    Log::Info("Get Profile succeeded: playerHandle= {0}", profile->playerHandle);
}

void BEServicesManager::CopyRatings(const PlayerProfileData& profile) const {
    std::map<std::string, int> ratings;
    for (const auto& [arenaId, arena] : ArenasCatalog) {
        const std::optional<int> rating = profile.TryGetMMRForArena(arenaId);
        // An arena without a rating is left out, not entered as 0. With a PVP arena rated 1200,
        // another unrated and a non-PVP one rated 900, the map holds only the 1200.
        if (arena->IsPVP() && rating) ratings[arenaId] = *rating;
    }
    // Raised even with an empty map, so handlers must accept one.
    PvpRatingsReceived.Raise(ratings);
}

}  // namespace tandor
