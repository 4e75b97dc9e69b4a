/*
 * Runs the main lobby: it locks the play buttons, asks the backend what is open and unlocks them
 * as the answers arrive. The PvP window is awaited first, and the deck check and the live event
 * request start after it. PLAY NOW then swaps the lobby buttons for the game modes. Each mode
 * records its choice in GameManager and the backend before it opens the next screen, which reads
 * it from there.
 */
#include "client/lobby/choose_game_screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/accounts_view/shop/shop_offers_controller.h"
#include "client/app/alert_service.h"
#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/version_verifier.h"
#include "client/competition/decks_service.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/deck_selection/select_deck_screen.h"
#include "client/lobby/promos/promo_popups.h"
#include "client/race/game_manager.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

/// When a live event can be watched, in Unix seconds.
struct LiveWindow {
    std::int64_t startTime = 0;
    // The end itself no longer counts: a window whose end equals the current second is over.
    std::int64_t endTime = 0;
};
// Boost.Describe makes the member names available to reflection, so a new field has to be listed
// here as well.
BOOST_DESCRIBE_STRUCT(LiveWindow, (), (startTime, endTime))

Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

/// The earliest that has not ended; none for a reply that is missing, refused or malformed.
std::optional<LiveWindow> NextLiveWindow(const Json& reply, std::int64_t now) {
    try {
        if (reply["errorCode"].IsNull() || reply["errorCode"].As<int>() != 0) return std::nullopt;

        std::optional<LiveWindow> next;
        // A null entry is skipped, but one that cannot be read ends the whole search through the
        // catch below.
        for (const Json& item : reply["data"]["liveEventWindows"].Items()) {
            if (item.IsNull()) continue;
            const auto window = item.As<LiveWindow>();
            // With now at 1000 and windows 900-950, 1200-1300 and 980-1100, the first has ended,
            // the second is taken, and the third replaces it because 980 is before 1200. On equal
            // starts the earlier entry stays.
            if (window.endTime > now && (!next || window.startTime < next->startTime)) next = window;
        }
        return next;
    } catch (const JsonError& error) {
        Log::Error("The live event windows cannot be read: {0}", error.what());
        return std::nullopt;
    }
}

// Takes the first match in the catalogue's own order, or nothing if each solo arena has a fee.
std::optional<std::string> FirstFreeSoloArena() {
    for (const auto& [id, arena] : Backend()->ArenasCatalog) {
        if (arena->FreeToPlay() && !arena->IsPVP()) return id;
    }
    return std::nullopt;
}

}  // namespace

void ChooseGameScreen::OnCreate() {
    UIScreen::OnCreate();
    for (const Ref<Object>& object : objectsToHideOnIOSProd) object->SetActive(HideInIOSStoreHelper::ShouldShow);
}

Task<> ChooseGameScreen::Initialize() {
    SetVersionText();
    SetButtonsToShow(true);
    // Comes after SetButtonsToShow, which also sets the state of the PvP button.
    TurnOffButtons();
    seasonBadge->ToggleBadge(false);
    OfferDailyClaim();
    // Not awaited, so the play buttons do not wait for balances, the version check and the season.
    UpdateTokensAndSeasons();

    _isPvpOpen = (co_await Backend()->GetPvpOpenWindow()).isOpen;
    // The screen may have been closed during the wait, and its widgets must not be used then.
    if (!IsAlive()) co_return;

    pvpPlayButton->SetInteractable(_isPvpOpen);
    pvePlayButton->SetInteractable(true);
    if (!_isPvpOpen) ServiceLocator::Get<AlertService>()->Show("PVP Windows closed");

    TurnOnLobbyButtons();
    Backend()->GetLiveEventWindows({*this, &ChooseGameScreen::GetLiveEventWindowsCallback});
    // Needs no callback here, because the screen reads TournamentsData when PLAY NOW is pressed.
    Backend()->GetActiveTournaments({});
    menuTopBar->SetNavigationColor(NavigationColor::Light);
}

Task<> ChooseGameScreen::OnShown() {
    _promoPopupController.TryShow();
    if (const auto offers = ServiceLocator::TryGet<ShopOffersController>()) offers->TryShow();
    return {};
}

void ChooseGameScreen::SetVersionText() {
    const auto& version = ApplicationSettings::Get().version;
    Log::Info("Game Version: {0}", version);
    // The label's own text is the pattern. After this call the `{0}` is gone, so a second call
    // would no longer change the text.
    versionText->SetText(Format(versionText->Text(), version));
}

void ChooseGameScreen::OfferDailyClaim() {
    // The test for an empty claim comes first, so having nothing to claim leaves the flag unset.
    // After that, std::exchange sets the flag and returns its old value, which lets the popup open
    // once per screen object.
    if (Backend()->DailyClaimYourGLIMS().empty() || std::exchange(_claimGlimsAlreadyShown, true)) return;
    TandorScreenManager::Open<ClaimYourGlimsPopup>();
}

Task<> ChooseGameScreen::UpdateTokensAndSeasons() {
    co_await Backend()->UpdateTokenBalances();
    co_await CheckAvailability();
    // Two waits lie behind this point, and the callback uses the screen's members.
    if (IsAlive())
        co_await Backend()->GetCurrentSeason({*this, [this](bool success, const auto&) { OnSeasonLoaded(success); }});
}

Task<> ChooseGameScreen::CheckAvailability() {
    if (co_await VersionVerifier::IsVersionValid()) co_return;

    ErrorPopup::Show("Hmm...", "Your game version is outdated. Update your game to continue", "Update",
                     {Backend(), &BEServicesManager::UpdateVersion}, IconStates::Warning, false);
}

void ChooseGameScreen::OnSeasonLoaded(bool success) {
    // On failure the badge stays off, as Initialize left it.
    if (!success) return;

    const auto& season = Backend()->CurrentSeasonData;
    // Even a successful reply may leave no season, so the pointer is tested before its badge is
    // asked for.
    seasonBadge->ToggleBadge(season && season->CanShowBadge());
    seasonBadge->CheckCurrentProgress();
}

void ChooseGameScreen::PlayNowButtonTriggered() {
    SetButtonsToShow(false);
    SetActiveTournaments();
    // Follows SetActiveTournaments, so that the button is configured with the state just worked
    // out.
    pvpPlayButton->ConfigureButton();
    UAEventsHelper::ShowATT();
}

void ChooseGameScreen::GoBackToLobbyButtons() {
    SetButtonsToShow(true);
    TurnOnLobbyButtons();
}

void ChooseGameScreen::SinglePlayerButtonTriggered() {
    const std::optional<std::string> arenaId = FirstFreeSoloArena();
    // Both conditions are tested before anything is changed, so a refusal leaves the mode and the
    // arena as they were. It also ensures that the random pick below has a deck to choose from.
    if (!arenaId || DecksService::LocalDBDecks().empty())
        return ServiceLocator::Get<AlertService>()->Show("Single player is not available right now.");

    const auto game = ServiceLocator::Get<GameManager>();
    game->SetMultiplayer(false);
    game->SelectMap(*arenaId);
    Backend()->SetArenaID(*arenaId);
    game->SetBotDeck(Random::Pick(DecksService::LocalDBDecks()));
    TandorScreenManager::Open<ArenaLobbyScreen>();
}

void ChooseGameScreen::MultiPlayerButtonTriggered() {
    const auto game = ServiceLocator::Get<GameManager>();
    // Must come before the arena screen opens, because that screen lists the arenas of the mode
    // set here.
    game->SetMultiplayer(true);
    Backend()->SetArenaID(/*isPVP=*/true);
    // With no arena selected the player has to choose one first; otherwise the lobby of the
    // current arena opens directly.
    if (Backend()->CurrentSelectedArena.empty()) return TandorScreenManager::Open<SelectArenaScreen>();

    game->SelectMap(Backend()->CurrentSelectedArena);
    TandorScreenManager::Open<ArenaLobbyScreen>();
}

void ChooseGameScreen::ShowDeckContentPopup() {
    TandorScreenManager::Open<SelectDeckScreen>(SelectDeckContext{.IsArenaFlow = false}, {.replaceExisting = true});
}

void ChooseGameScreen::OpenSpectatorBrowser() {
    Backend()->OpenSpectator();
}

void ChooseGameScreen::GoToDiscord() {
    Backend()->OpenDiscordInviteLink();
}

void ChooseGameScreen::InviteAFriendTriggered() {
    Backend()->InviteAFriend();
}

void ChooseGameScreen::SetButtonsToShow(bool showLobbyButtons) {
    lobbyButtonsGO->SetActive(showLobbyButtons);
    gameModeButtonsGO->SetActive(!showLobbyButtons);

    // A button with a loader makes itself ready whenever it appears.
    pvpPlayButton->SetInteractable(_isPvpOpen);
}

void ChooseGameScreen::TurnOffButtons() {
    playNowButton->SetInteractable(false);
    pvpPlayButton->SetInteractable(false);
    pvePlayButton->SetInteractable(false);

    ToggleSpectatorButton(false);
    spectatorWindowClosedTimer->SetTimer(0, "CHECKING LIVE EVENT...");
    spectatorWindowClosedTimer->SetActive(true);
}

// Unlocks PLAY NOW at once if the custom decks are there, and otherwise when they arrive. The
// subscription is made before loading starts, so that a load which finishes immediately is still
// noticed. A load already under way is not started again.
void ChooseGameScreen::TurnOnLobbyButtons() {
    if (DecksService::CustomDecksLoaded()) return playNowButton->SetInteractable(true);

    DecksService::DecksUpdated().Subscribe(*this, &ChooseGameScreen::DecksServiceOnDecksUpdated);
    if (!DecksService::DecksAreLoading()) DecksService::LoadDecks(false);
}

void ChooseGameScreen::DecksServiceOnDecksUpdated() {
    // One notice is enough; later updates of the decks need nothing from this button.
    DecksService::DecksUpdated().Unsubscribe(*this);
    playNowButton->SetInteractable(true);
}

// Marks the multiplayer button if at least one active run belongs to a PvP arena. Runs in arenas
// that the catalogue lacks are ignored.
void ChooseGameScreen::SetActiveTournaments() {
    pvpPlayButton->SetActiveTournament(
        std::ranges::any_of(Backend()->TournamentsData.TournamentDatasDict(), [](const auto& run) {
            const auto arena = Backend()->TryGetArenaCatalog(run.second->arenaId);
            return run.second->IsActive() && arena && arena->IsPVP();
        }));
}

void ChooseGameScreen::GetLiveEventWindowsCallback(const Json& result) {
    // Set before the reply is examined, so this text remains when there is no window to wait for.
    spectatorWindowClosedTimer->SetTimer(0, "EVENT INFO ON <b>DISCORD!");

    const std::int64_t now = Time::Utc().UnixSeconds();
    const std::optional<LiveWindow> window = NextLiveWindow(result, now);
    if (!window) return;

    if (window->startTime > now) {
        // By the server's clock the countdown may end on the spot.
        spectatorWindowClosedTimer->timerEndedEvent.Subscribe(*this, &ChooseGameScreen::EnableSpectatorButton);
        spectatorWindowClosedTimer->SetTimer(window->startTime);
    } else {
        // The event is already running, so there is no countdown to end: the timer is hidden here
        // and a short delayed call enables the button.
        spectatorWindowClosedTimer->SetActive(false);
        TandorAwaiter::WaitAndRun(*this, 0.1f, {*this, &ChooseGameScreen::OnSpectatorWindowTimerFinished});
    }
}

// The countdown's end: it drops its subscription first, so that the timer cannot call it a second
// time.
void ChooseGameScreen::EnableSpectatorButton() {
    spectatorWindowClosedTimer->timerEndedEvent.Unsubscribe(*this, &ChooseGameScreen::EnableSpectatorButton);
    spectatorWindowClosedTimer->SetActive(false);
    ToggleSpectatorButton(true);
}

void ChooseGameScreen::ToggleSpectatorButton(bool enable) {
    Log::Info("SpectatorButton is: {0}", enable);
    spectatorButtonEnabled->SetActive(enable);
    spectatorButtonDisabled->SetActive(!enable);
}

}  // namespace tandor
