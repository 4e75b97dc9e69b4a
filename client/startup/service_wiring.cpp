/*
 * Connects the backend, the accounts, the player data and the screens, which otherwise do not call
 * one another. Two means are used: subscriptions to events, and plain function members of the
 * backend that it calls when it needs an answer. The work happens later, as the events arrive;
 * WireServices itself just sets up the links.
 */
#include "client/startup/service_wiring.h"

#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts/players/players_data_manager.h"
#include "client/accounts/store/payment_service.h"
#include "client/accounts_view/sheets/local_kits.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/account/interaction.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/lobby/handle/select_player_handle_screen.h"
#include "client/race/game_manager.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

// Replacing the existing screen lets a later message take over from the one on show, where steps
// such as login and payment follow one another.
void ShowFeedback(LoadingFeedbackScreenContext feedback) {
    TandorScreenManager::Open<LoadingFeedbackScreen>(std::move(feedback), {.replaceExisting = true});
}

// No selected deck gives nullopt, and the pointer is read only when it is set.
std::optional<DeckDataObject> SelectedDeck() {
    const SharedDeck deck = DecksService::SelectedDeck();
    return deck ? std::optional(ToDataObject(*deck)) : std::nullopt;
}

/// An account without a handle chooses one first.
void OpenTheLobby() {
    if (CustodialWalletServicesManager::CustodialWallet()->PlayerHandle().empty()) {
        TandorScreenManager::SwitchTo<SelectPlayerHandleScreen>();
    } else {
        SwitchToHome();
    }
}

void WireAccounts(BEServicesManager& backend) {
    // The three factories go in before InitServices is subscribed, so they are in place whenever
    // the backend starts to initialize.
    AuthAndPaymentService::InstallKits({MakeSocialSignIn, MakeCloudAuth, MakeWalletConnection});
    backend.Initializing.Subscribe(backend, AuthAndPaymentService::InitServices);
    // The page reports which login service was used; it is mapped to the matching account service,
    // which becomes the selected one for later calls such as Pay.
    backend.SignedInByPage.Subscribe(backend, [](LoginService service) {
        AuthAndPaymentService::SelectService(AuthAndPaymentService::FindService(service));
    });

    MobileInteraction& host = *backend.mobileInteraction;
    // Logging out has two sources: the host's wallet request, which reaches the account service
    // alone, and the backend's own event, which also cleans up the custom decks.
    host.LoggingOutOfWallet.Subscribe(host, AuthAndPaymentService::Logout);
    backend.PlayerLoggedOut.Subscribe(backend, DecksService::CleanUpCustomDecksOnLogout);
    backend.PlayerLoggedOut.Subscribe(backend, AuthAndPaymentService::Logout);
}

void WirePlayers(BEServicesManager& backend, PlayersDataManager& players) {
    // The handler captures `players` by reference, so `players` is also the owner of the
    // subscription, although the event belongs to the backend.
    backend.NFTsReceived.Subscribe(players, [&players](const TandorNFTRestAPI::UserNFTCollection& collection) {
        players.SetPlayerBots(collection.Drivons, collection.CapsulesAmount);
        players.SetPlayerMasks(collection.Masks);
    });
    backend.PlayerHandleConfirmed.Subscribe(players, &PlayersDataManager::SetLocalPlayerHandle);
    backend.PvpRatingsReceived.Subscribe(players, &PlayersDataManager::SetLocalPlayerRatings);
    players.LocalPlayerCreated.Subscribe(players, DecksService::FillLocalPlayerDeck);
}

void WireEntries(BEServicesManager& backend) {
    // The function is stored, not its result: the deck is read when the backend asks, and a later
    // change of selection is seen.
    backend.selectedDeck = SelectedDeck;
    backend.payEntryFee = AuthAndPaymentService::Pay;
    // The game manager is looked up at each call, so it need not be registered yet when the wiring
    // is done.
    backend.isMultiplayerRace = [] { return ServiceLocator::Get<GameManager>()->IsMultiplayer(); };
}

void WireScreens(BEServicesManager& backend, PaymentService& payments) {
    backend.ServerLoginStarted.Subscribe(backend, [] { ShowFeedback({"Getting profile and NFT data..."}); });
    backend.ServerLoginFinished.Subscribe(backend, OpenTheLobby);
    backend.FeePaymentStarted.Subscribe(
        backend, [] { ShowFeedback({"Processing payment", LoadingFeedbackUI::FeedbackUISprite::Payment}); });
    payments.PurchaseWaiting.Subscribe(payments, [](const std::string& message) { ShowFeedback({message}); });
}

}  // namespace

void WireServices(Bootstrap& bootstrap) {
    // The backend, the players, the payments and the backend's `mobileInteraction` are
    // dereferenced without a test, so they must be set before this call.
    BEServicesManager& backend = *bootstrap.beServicesManager;
    WireAccounts(backend);
    WirePlayers(backend, *bootstrap.playersDataManager);
    WireEntries(backend);
    WireScreens(backend, *bootstrap.paymentService);
}

}  // namespace tandor
