/*
 * Runs the versus screen: it fills the racers' cards, moves the bar and closes the screen when the
 * connection is lost. Initialize picks the multiplayer or single-player cards, then paces the bar
 * by a fixed time or, in a multiplayer live event, by the time left until the event starts.
 * OnStartHide takes back the subscription and the tween that Initialize set up. The spectator's
 * version replaces Initialize, so it fills the cards but neither moves the bar nor follows the
 * live event or the connection.
 */
#include "client/lobby/race_loading/race_loading_screen.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/app/time/time_service.h"
#include "client/backend/backend_caches.h"
#include "client/competition/decks_service.h"
#include "client/lobby/race_loading/race_loading_screen_live_event_layout.h"
#include "client/race/connection_flow.h"
#include "client/race/game_manager.h"
#include "client/race/relay/photon_reconnection_service.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {
namespace {

// Used in single-player races and when there is no live event whose start could set the pace.
constexpr float BAR_SECONDS = 5;

// The task is not awaited, so a slow portrait does not hold up the caller.
void ShowPlayer(RaceLoadingBaseAvatarData& slot, const PlayerData& player) {
    slot.SetData(player.selectedMask, player.playerHandle, player.deckIconId);
}

}  // namespace

Task<> RaceLoadingScreen::Initialize() {
    loadingBar->fillAmount = 0;
    liveEventLayout->HideLayout();

    const auto game = ServiceLocator::Get<GameManager>();
    SendConnectionFlow("race-load",
                       game->IsMultiplayer() ? "vs-screen:show:multiplayer" : "vs-screen:show:singleplayer");
    game->IsMultiplayer() ? SetMultiplayerLayout() : SetSinglePlayerLayout(game->BotDeck()->Id);

    if (const auto reconnection = ServiceLocator::TryGet<PhotonReconnectionService>()) {
        reconnection->ConnectionLost.Subscribe(*this, &RaceLoadingScreen::OnPhotonConnectionLost);
    }

    const std::shared_ptr<LiveEventData> liveEvent = ServiceLocator::Get<BackendCaches>()->LiveEventData;
    if (!liveEvent || !game->IsMultiplayer()) co_return FillBar(BAR_SECONDS);

    // The counter has to start before the wait below. ShowLayout may spend many seconds on
    // fetching the betting round, and the bar must move meanwhile.
    StartRoutine(EUpdateCounter(liveEvent->preraceEndAt));
    if (TimeService::NowLong() < liveEvent->preraceEndAt) co_await liveEventLayout->ShowLayout(liveEvent);
}

Task<> RaceLoadingScreen::OnStartHide() {
    if (const auto reconnection = ServiceLocator::TryGet<PhotonReconnectionService>()) {
        reconnection->ConnectionLost.Unsubscribe(*this);
    }
    // A tween left alive would go on driving the bar while the screen goes away.
    _barTween.Kill();
    return {};
}

void RaceLoadingScreen::OnDestroy() {
    Log::Info("##6168## {0} destroyed", GetObject().name);
}

// Searches in list order and gives null when no card has the type.
Ref<RaceLoadingBaseAvatarData> RaceLoadingScreen::FirstSlot(UserTypes type) const {
    for (const Ref<RaceLoadingBaseAvatarData>& slot : userAvatarDataList) {
        if (slot->UserType == type) return slot;
    }
    return nullptr;
}

void RaceLoadingScreen::SetCurrentPlayerLayout() {
    const auto slot = FirstSlot(UserTypes::user1);
    if (!slot) return Log::Error("There is no such user");

    // With no deck selected, the empty icon id makes ShowAvatar keep the sprite that the card
    // already has.
    const SharedDeck deck = DecksService::SelectedDeck();
    slot->SetData(ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->selectedMask,
                  CustodialWalletServicesManager::CustodialWallet()->PlayerHandle(), deck ? deck->IconId : "");
}

void RaceLoadingScreen::SetMultiplayerLayout() {
    SetCurrentPlayerLayout();
    FirstSlot(UserTypes::phantombot)->HideAvatar();

    const std::string localId = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    for (const auto& [id, player] : ServiceLocator::Get<PlayersDataManager>()->PlayersData()) {
        // The return ends the loop, so just the first player who is not the local one gets the
        // rival's card.
        if (id != localId) return ShowPlayer(*FirstSlot(UserTypes::user2), *player);
    }
}

void RaceLoadingScreen::SetSinglePlayerLayout(const std::string& botDeckId) {
    SetCurrentPlayerLayout();
    // The cards of user2 and phantombot both stand for the rival, so one of them is hidden
    // whenever the other is in use.
    FirstSlot(UserTypes::user2)->HideAvatar();
    FirstSlot(UserTypes::phantombot)->ShowAvatar(botDeckId);
}

// Moves the bar from its present fill, not from zero, to full. The earlier tween is killed first,
// or two of them would write the same fill.
void RaceLoadingScreen::FillBar(float seconds) {
    _barTween.Kill();
    _barTween = tween::To(loadingBar, loadingBar->fillAmount, 1, seconds);
}

Routine RaceLoadingScreen::EUpdateCounter(std::int64_t preraceEndAt) {
    // A start 20 seconds away gives a fill of 20 seconds. A start 3 seconds ago gives -3, which is
    // raised to 0.
    FillBar(std::max(static_cast<float>(preraceEndAt - TimeService::NowLong()), 0.0f));
    while (TimeService::NowLong() < preraceEndAt) co_await TandorAwaiter::OneSecondCoroutine();

    // Reached without any wait if the start has already passed.
    liveEventLayout->HideLayout();
    ServiceLocator::Get<AudioManager>()->FadeOutMusic();
}

void RaceLoadingScreen::OnPhotonConnectionLost() {
    SendConnectionFlow("race-load", "vs-screen:connection-lost");
    CloseScreen();
}

void SpectatorRaceLoadingScreen::OnCreate() {
    RaceLoadingScreen::OnCreate();
    GetObject().Get<ui::Canvas>()->overridesSorting = false;
}

Task<> SpectatorRaceLoadingScreen::Initialize() {
    loadingBar->fillAmount = 0;
    SetMultiplayerLayout();
    return {};
}

// Pairs players with cards in the order of the two lists and ignores each card's UserType. Players
// beyond the last card are left out, and cards beyond the last player are not touched.
void SpectatorRaceLoadingScreen::SetMultiplayerLayout() {
    auto slot = userAvatarDataList.begin();
    for (const auto& [id, player] : ServiceLocator::Get<PlayersDataManager>()->PlayersData()) {
        if (slot == userAvatarDataList.end()) return;
        ShowPlayer(**slot++, *player);
    }
}

}  // namespace tandor
