/*
 * Lists the client's screens by type and gives the provider FinishScreen, the callback that
 * completes a screen's object. Completion hands out developer tools, sets up click reporting and
 * subscribes a click sound to the buttons. A new screen needs its header above and a line in
 * MakeScreenCatalogue; the sound and the reporting then need no code of its own.
 */
#include "client/startup/screen_catalogue.h"

#include "client/accounts_view/login/login_screen.h"
#include "client/accounts_view/sheets/account_chooser_sheet.h"
#include "client/accounts_view/sheets/store_consent_sheet.h"
#include "client/accounts_view/sheets/wallet_consent_sheet.h"
#include "client/accounts_view/shop/bundle_odds_screen.h"
#include "client/accounts_view/shop/first_time_offer_popup.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/accounts_view/shop/vexel_pods_opening_popup.h"
#include "client/accounts_view/shop/vexel_pods_rewards_popup.h"
#include "client/analytics/click_analytics_tracker.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/competition_view/deck_builder/choose_deck_icon_screen.h"
#include "client/competition_view/deck_builder/deck_builder_screen.h"
#include "client/competition_view/leaderboards/leaderboard_popup.h"
#include "client/competition_view/leaderboards/select_leaderboards_screen.h"
#include "client/devtools/scenes/drivons_test_scene.h"
#include "client/lobby/arenas/arena_lobby_screen.h"
#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/choose_game_screen.h"
#include "client/lobby/deck_selection/deck_contents_popup.h"
#include "client/lobby/deck_selection/select_deck_screen.h"
#include "client/lobby/handle/select_player_handle_screen.h"
#include "client/lobby/how_to_play/ftue_screen.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/lobby/promos/promo_popups.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/lobby/racers/details/drivon_traits_popup.h"
#include "client/lobby/racers/select_drivon_screen.h"
#include "client/lobby/tournament/end_tournament_confirmation_popup.h"
#include "client/lobby/tournament/payment_confirmation_popup.h"
#include "client/lobby/tournament/tournament_results_screen.h"
#include "client/screens/alerts/error_popup.h"
#include "client/screens/alerts/generic_two_buttons_popup.h"
#include "client/screens/loading/screen_settings_provider.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"
#include "client/screens/options/options_screen.h"

namespace tandor {
namespace {

/// The developers' tools that a screen has room for.
void AddTools(Object& screen) {
    // Get gives an empty reference on the other screens, so they pass through here unchanged.
    if (const auto racers = screen.Get<SelectDrivonScreen>()) racers->drivonsTestScene = BuildDrivonsTestScene;
}

/// Adds the tools; every button clicks when it is pressed, and is reported.
void FinishScreen(Object& screen) {
    AddTools(screen);
    TrackClicks(screen);
    // The buttons are gathered once, when this runs. One that a screen creates later, such as a
    // row of a list, is not in this pass and gets no sound from it.
    for (const Ref<ui::Button>& button : screen.GetAllInChildren<ui::Button>(Search::All)) {
        button->Clicked.Subscribe(*button, [] {
            // The audio manager is looked up at the press and not captured, so a screen may be
            // finished before the manager is registered; a press without one is silent.
            if (const auto audio = ServiceLocator::TryGet<AudioManager>()) audio->PlayButtonClick();
        });
    }
}

}  // namespace

std::shared_ptr<ScreenSettingsProvider> MakeScreenCatalogue() {
    // Each call makes a new provider, which the caller shares in owning.
    auto screens = std::make_shared<ScreenSettingsProvider>("initial", FinishScreen);

    // It reports failures from before the download.
    screens->AddShipped<ErrorPopup>();

    // The rest come with the download, one a line.
    screens->Add<AccountChooserSheet>();
    // Opened after a race whose tournament is still running, and when a race is called off because
    // its players did not come.
    screens->Add<ArenaLobbyScreen>();
    screens->Add<BundleOddsScreen>();
    screens->Add<ChooseDeckIconScreen>();
    screens->Add<ChooseGameScreen>();
    // The home screen is named in addition to being added: the line above lists it like the
    // others, and this one gives it the role.
    screens->SetHome<ChooseGameScreen>();
    screens->Add<DeckBuilderScreen>();
    screens->Add<ClaimYourGlimsPopup>();
    screens->Add<DeckContentsPopup>();
    screens->Add<DrivonTraitsPopup>();
    screens->Add<EndTournamentConfirmationPopup>();
    screens->Add<FirstTimeOfferPopup>();
    screens->Add<FTUEScreen>();
    screens->Add<GenericTwoButtonsPopup>();
    screens->Add<HowToPlayScreen>();
    screens->Add<LeaderboardPopup>();
    // Opened with a context that carries the message and, for a payment, a picture; the service
    // wiring replaces one message with the next.
    screens->Add<LoadingFeedbackScreen>();
    // The start waits until this screen is hidden before it starts the relay regions, so it has to
    // close itself once the sign-in is done.
    screens->Add<LoginScreen>();
    screens->Add<MatchmakingOverlay>();
    screens->Add<NavMenu>();
    screens->Add<OptionsScreen>();
    screens->Add<PaymentConfirmationPopup>();
    // Opened when a race starts to load, and closed from outside if the load fails or the waiting
    // players are released.
    screens->Add<RaceLoadingScreen>();
    screens->Add<SelectArenaScreen>();
    screens->Add<SelectAvatarMaskScreen>();
    screens->Add<SelectDeckScreen>();
    // The one screen that AddTools gives a test scene to.
    screens->Add<SelectDrivonScreen>();
    screens->Add<SelectLeaderboardsScreen>();
    // Takes the place of home after the server login while the account's handle is empty.
    screens->Add<SelectPlayerHandleScreen>();
    screens->Add<ShopScreen>();
    screens->Add<StoreConsentSheet>();
    screens->Add<TournamentPromoPopup>();
    // Reached after a race when the tournament is finished and its arena is not free to play.
    screens->Add<TournamentResultsScreen>();
    screens->Add<VexelPodsOpeningPopup>();
    screens->Add<VexelPodsRewardsPopup>();
    screens->Add<WalletConsentSheet>();
    return screens;
}

}  // namespace tandor
