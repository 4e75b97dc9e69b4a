/*
 * Shows the selected arena and takes the player from the play button into a race. Initialize
 * copies the arena, locks the buttons and asks for the tournament, whose answer unlocks them. A
 * press on play then refreshes the balance, checks the tournament, settles the fee if one is due,
 * and ends in ProcessPaymentFlow, which opens matchmaking or loads the race. The steps are chained
 * by callbacks and share _arena, _isTournamentKnown and the lock on the buttons, so a path that
 * stops early has to give the buttons back.
 */
#include "client/lobby/arenas/arena_lobby_screen.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/account/custodial_wallet.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/alert_service.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/alert_constants.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/lobby/arenas/arena_look.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/deck_selection/deck_contents_popup.h"
#include "client/lobby/deck_selection/select_deck_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/tournament/end_tournament_confirmation_popup.h"
#include "client/lobby/tournament/payment_confirmation_popup.h"
#include "client/race/game_manager.h"
#include "client/race/loading/load_race_helper.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/start_simulation_service.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/buttons/button_helpers.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/loading_feedback/loading_feedback_ui.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

/// How long the play button waits for a race that is still open on the backend.
constexpr float RACE_ON_GOING_WAIT_SECONDS = 10;

// This service and the two below are looked up anew at each call, so no handle to them is held
// across a co_await or a delayed callback.
Ref<BEServicesManager> Backend() {
    return ServiceLocator::Get<BEServicesManager>();
}

Ref<BETournamentManager> Tournaments() {
    return ServiceLocator::Get<BETournamentManager>();
}

Ref<AnalyticsManager> Analytics() {
    return ServiceLocator::Get<AnalyticsManager>();
}

void ShowFeedback(std::string message, LoadingFeedbackUI::FeedbackUISprite icon) {
    // Replaces feedback that is already open, so that messages do not pile up.
    TandorScreenManager::Open<LoadingFeedbackScreen>(LoadingFeedbackScreenContext{std::move(message), icon},
                                                     {.replaceExisting = true});
}

}  // namespace

Task<> ArenaLobbyScreen::Initialize() {
    const auto arena = Backend()->TryGetArenaCatalog(Backend()->CurrentSelectedArena);
    if (!arena) {
        ServiceLocator::Get<AlertService>()->Show("there is no arena with id " + Backend()->CurrentSelectedArena);
        co_await NextFrame();
        SwitchToChooseGameScreen();
        co_return;
    }
    // A copy, so the later steps keep working on this arena even if another one gets selected
    // meanwhile.
    _arena = *arena;

    playButton->StopLoading(true);
    breadcrumbHolder->SetActive(false);
    quitTournamentButton->SetActive(false);
    // The buttons stay locked until the tournament request below has ended, one way or the other.
    ToggleScreenButtons(false);

    StartSimulationService::afterEnterToRace() = {*this, &ArenaLobbyScreen::OnEnterGame};
    ConfigureListeners(true);
    SetUpTournamentData({});
    PopulateArenaAndDeck();

    const bool hasBalance = co_await Backend()->UpdateTokenBalances();
    // The screen may have gone during the wait, so this check comes before its members are used
    // again.
    if (!IsAlive() || !Backend()->TryGetArenaCatalog(Backend()->CurrentSelectedArena)) co_return;
    // On success the unlocking is left to the tournament request. Without a balance the buttons
    // come back at once.
    if (!hasBalance) ToggleScreenButtons(true);
    debugMMR->Check();
}

// Undoes what Initialize set up: the listeners go, and the buttons are left usable, even if the
// screen hides in the middle of a locked flow.
Task<> ArenaLobbyScreen::OnStartHide() {
    StopAllRoutines();
    ConfigureListeners(false);
    ToggleScreenButtons(true);
    return {};
}

void ArenaLobbyScreen::ConfigureListeners(bool listen) {
    // One helper for both directions, so that whatever is subscribed on opening is also
    // unsubscribed on hiding. A new event needs just one line here.
    const auto configure = [&](auto& event, void (ArenaLobbyScreen::*handler)()) {
        listen ? event.Subscribe(*this, handler) : event.Unsubscribe(*this, handler);
    };
    // A replay enters the play flow directly, without the balance refresh that a press on play
    // makes.
    configure(Tournaments()->replayMatch, &ArenaLobbyScreen::ContinueWithPlayTriggeredFlow);
    // The matchmaking service may be absent, in which case there is nothing to listen to.
    if (const auto matchmaking = ServiceLocator::TryGet<MatchmakingService>()) {
        configure(matchmaking->EventQueueCancelled, &ArenaLobbyScreen::OnMatchmakingEnded);
        configure(matchmaking->EventMatchmakingError, &ArenaLobbyScreen::OnMatchmakingEnded);
    }
}

void ArenaLobbyScreen::PopulateArenaAndDeck() {
    const ArenaLook look = ArenaLook::Of(_arena);
    titleText->SetText(look.title);
    description->SetLiteralText(_arena.description);
    background->sprite = look.background;
    trackImage->sprite = look.track;
    trackLogo->sprite = look.logo;
    activeBonusPriceTitleText->SetText(Format("win {0} races = bonus", _arena.GetTournamentRules().w));
    activeBonusPriceText->SetText(Format("<sprite name=UI_TEX_GLIMS> {0}", _arena.WinAllRacesReward()));
    raceWinReward->SetIPAmount(_arena.GetRaceWinReward());

    // With no deck selected, the deck button and its name keep what they showed before.
    if (const SharedDeck deck = DecksService::SelectedDeck()) {
        deckButton->SetButtonCoverImage(deck->IconSprite(), deck->BGColor());
        deckName->SetLiteralText(deck->DisplayName);
    }
}

void ArenaLobbyScreen::SetUpTournamentData(Callback<> getActiveTournamentCallback) {
    // The row of wins and losses appears just for arenas that cost a fee and are played against
    // others. It starts at zero until the answer brings the real numbers.
    const bool showsRun = !_arena.FreeToPlay() && _arena.IsPVP();
    winBonusGo->SetActive(!_arena.FreeToPlay());
    winsAndLossesBar->SetActive(showsRun);
    if (showsRun) winsAndLossesBar->Show(0, 0, _arena.GetTournamentRules());

    // Stays false if the request fails, which makes the next press on play load the tournament
    // again first.
    _isTournamentKnown = false;
    const auto onLoaded = [this, getActiveTournamentCallback] {
        // This order matters: OnTournamentLoaded unlocks the buttons, and the callback may lock
        // them again to go on with the play flow. The other way round, they would be open during
        // that flow.
        OnTournamentLoaded();
        getActiveTournamentCallback();
    };
    Backend()->GetActiveTournament(_arena.itemId, {*this, onLoaded}, {*this, &ArenaLobbyScreen::OnRequestFailed});
}

void ArenaLobbyScreen::OnTournamentLoaded() {
    const auto run = Backend()->TournamentsData.GetTournamentByArenaId(_arena.itemId);
    _isTournamentKnown = true;
    // Races that were not finished count as losses: 2 wins, 1 loss and 1 dnf show as 2 and 2.
    winsAndLossesBar->SetWinAndLossDots(run->wins, run->losses + run->dnf);
    // The button asks for the fee when no run is active and the arena is not free. An active run
    // is carried on without a price.
    playButton->SetLobbyButton(!run->IsActive() && !_arena.FreeToPlay(), _arena.GetEntryFee());
    breadcrumbHolder->SetActive(!run->IsActive() || _arena.FreeToPlay());
    UnlockButtons();
}

void ArenaLobbyScreen::OnRequestFailed() {
    ServiceLocator::Get<AlertService>()->Show(AlertConstants::DefaultErrorMessage);
    UnlockButtons();
}

void ArenaLobbyScreen::ToggleScreenButtons(bool interactable) {
    GetObject().Get<ToggleButtonsOnScreen>()->ToggleButtonsInteractable(interactable);
}

// Ends the loading state but leaves the quit button as it is. UnlockButtons also sets that one,
// from the state of the run.
void ArenaLobbyScreen::TurnOnScreenButtons() {
    ToggleScreenButtons(true);
    playButton->StopLoading(true);
}

// The quit button goes too, so that a run cannot be ended while the play flow is working on it.
void ArenaLobbyScreen::LockButtonsForPlay() {
    playButton->ShowLoading(true);
    quitTournamentButton->SetActive(false);
    ToggleScreenButtons(false);
}

void ArenaLobbyScreen::UnlockButtons() {
    TurnOnScreenButtons();
    quitTournamentButton->SetActive(Backend()->TournamentsData.GetTournamentByArenaId(_arena.itemId)->IsActive());
}

Task<> ArenaLobbyScreen::PlayButtonTriggered() {
    // Locked before the first wait, so that a second press cannot start a second flow.
    LockButtonsForPlay();
    const bool hasBalance = co_await Backend()->UpdateTokenBalances();
    if (!IsAlive()) co_return;

    // The request has told the player of its failure already.
    if (!hasBalance) {
        UnlockButtons();
    } else if (_isTournamentKnown) {
        ContinueWithPlayTriggeredFlow();
    } else {
        ReloadTournamentAndContinue();
    }
}

void ArenaLobbyScreen::ContinueWithPlayTriggeredFlow() {
    // Locks again, because a replay arrives here without a lock, and a reload has just unlocked
    // the buttons.
    LockButtonsForPlay();
    Tournaments()->CheckIfCanContinueWithTournament({*this, &ArenaLobbyScreen::OnTournamentChecked});
}

void ArenaLobbyScreen::ReloadTournamentAndContinue() {
    // The callback runs only if the tournament loads. On failure OnRequestFailed shows an alert
    // and unlocks the buttons, and the flow ends there.
    SetUpTournamentData({*this, &ArenaLobbyScreen::ContinueWithPlayTriggeredFlow});
}

// Picks the next step, and the order of the tests counts. A race that was quit makes the loaded
// tournament stale, so it is loaded and checked once more. A race still open ends this attempt,
// and the player can press play again after 10 seconds. Coins matter only once a fee is known to
// be due.
void ArenaLobbyScreen::OnTournamentChecked(const CheckContinueWithTournamentData& answer) {
    if (answer.raceWasQuit) return ReloadTournamentAndContinue();
    if (answer.thereIsARaceOnGoing) {
        TandorAwaiter::WaitAndRun(*this, RACE_ON_GOING_WAIT_SECONDS, {*this, &ArenaLobbyScreen::UnlockButtons});
        return;
    }

    // Nothing to pay counts as a success without a fresh payment, which skips the success message
    // and its delay.
    if (!answer.needsToPayFee) return OnPaymentFinished(true, "", false);
    if (answer.isOutOfCoins) return ReportOutOfCoins();
    _arena.FreeToPlay() ? PayFee() : AskForFee();
}

void ArenaLobbyScreen::AskForFee() {
    Analytics()->SendArenaPurchaseStartedEvent(_arena.itemId);
    // The buttons stay locked while the popup is open. PayFee carries the flow on, and
    // TurnOnScreenButtons gives the screen back if the player declines.
    TandorScreenManager::Open<PaymentConfirmationPopup>(PaymentConfirmationPopupContext{
        _arena.GetEntryFee(), {*this, &ArenaLobbyScreen::PayFee}, {*this, &ArenaLobbyScreen::TurnOnScreenButtons}});
}

void ArenaLobbyScreen::ReportOutOfCoins() {
    Log::Error("[Developer Log] - Out of Coins warning, Current Coins: {0}; Required: {1}",
               CustodialWalletServicesManager::CustodialWallet()->GlimsBalance(), _arena.GetEntryFee());
    ErrorPopup::Show("", "Watch for GLIM$ bundles coming soon to Mobile", "GOTCHA!",
                     {*this, &ArenaLobbyScreen::TurnOnScreenButtons}, IconStates::Info);
}

// Reached from the popup, or straight from OnTournamentChecked in a free arena. The latter has no
// popup to close and reports no purchase, but still goes through the tournament manager.
void ArenaLobbyScreen::PayFee() {
    if (!_arena.FreeToPlay()) Analytics()->SendArenaPurchaseConfirmedEvent(_arena.itemId);
    TandorScreenManager::Close<PaymentConfirmationPopup>();

    Tournaments()->PayFee({*this, [this](bool succeed, const std::string& error, bool feeWasPaidJustNow) {
                               OnPaymentFinished(succeed, error, feeWasPaidJustNow);
                               Log::Info("OnPaymentFinished done");
                           }});
}

void ArenaLobbyScreen::OnPaymentFinished(bool succeed, const std::string& errorMessage, bool feeWasPaidJustNow) {
    if (!_arena.FreeToPlay()) Analytics()->SendArenaPurchaseFinishedEvent(_arena.itemId, succeed);
    if (!succeed) return OnPaymentFailed(errorMessage);
    if (!feeWasPaidJustNow || _arena.FreeToPlay()) return ProcessPaymentFlow();

    ShowFeedback("Success!", LoadingFeedbackUI::FeedbackUISprite::Success);
    // Leaves the success message up for a second; ProcessPaymentFlow then closes it.
    TandorAwaiter::WaitAndRun(*this, TandorAwaiter::OneSecondDelay, {*this, &ArenaLobbyScreen::ProcessPaymentFlow});
}

void ArenaLobbyScreen::OnPaymentFailed(const std::string& errorMessage) {
    // The backend may have taken the fee, and only its answer been lost.
    _isTournamentKnown = false;

    ShowFeedback("Error!", LoadingFeedbackUI::FeedbackUISprite::Error);
    TandorAwaiter::WaitAndRun(*this, TandorAwaiter::OneSecondDelay,
                              {*this, [this, errorMessage] {
                                   TurnOnScreenButtons();
                                   TandorScreenManager::Close<LoadingFeedbackScreen>();
                                   ServiceLocator::Get<AlertService>()->Show(errorMessage);
                               }});
}

void ArenaLobbyScreen::ProcessPaymentFlow() {
    TandorScreenManager::Close<LoadingFeedbackScreen>();
    // The run has its entry by now, so the button drops the price and the player may quit the run.
    playButton->SetLobbyButton(false, 0);
    quitTournamentButton->SetActive(true);
    breadcrumbHolder->SetActive(false);

    // Multiplayer goes on in the overlay, and this screen closes when OnEnterGame is called
    // through the hook set in Initialize. Otherwise the race is loaded here and OnEnterGame is
    // called directly.
    if (ServiceLocator::Get<GameManager>()->IsMultiplayer()) {
        TandorScreenManager::Open<MatchmakingOverlay>(
            MatchmakingOverlayContext{{*this, [this] { ToggleScreenButtons(true); }}});
    } else {
        ServiceLocator::Get<LoadRaceHelper>()->LoadRaceScene(false, 1, {});
        OnEnterGame();
    }
    TurnOnScreenButtons();
}

void ArenaLobbyScreen::OnEnterGame() {
    ServiceLocator::Get<AudioManager>()->FadeOutMusic();
    CloseScreen();
}

void ArenaLobbyScreen::QuitTournamentTriggered() {
    // Only opens the question; nothing on this screen changes until it is answered.
    TandorScreenManager::Open<EndTournamentConfirmationPopup>();
}

void ArenaLobbyScreen::ShowDeckContentsTriggered() {
    // The deck is looked up at the press, so the popup gets the one selected at that moment.
    TandorScreenManager::Open<DeckContentsPopup>(DeckContentsPopupContext{DecksService::SelectedDeck()});
}

/// This screen hides meanwhile, so that it shows whichever arena is selected when the player comes back.
void ArenaLobbyScreen::OpenSelectArena() {
    TandorScreenManager::Open<SelectArenaScreen>({.hidePreviousScreens = true});
}

void ArenaLobbyScreen::OpenSelectDeck() {
    TandorScreenManager::Open<SelectDeckScreen>(SelectDeckContext{.IsArenaFlow = true}, {.replaceExisting = true});
}

void ArenaLobbyScreen::ShowHowToPlay() {
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Arena});
}

void ArenaLobbyScreen::SwitchToChooseGameScreen() {
    SwitchToHome();
}

}  // namespace tandor
