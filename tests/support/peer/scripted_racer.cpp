/*
 * Drives one client through sign-in, the search and a relay race by taps and key presses, and
 * fills `report` with what that client showed on the way. From `WaitForTheStart` on, the waits run
 * `Step` in each frame, which first reads the screens and the race into the report and then, when
 * it plays, makes a move that is due. Two event handlers add the end of the race and late
 * countdown changes. `WaitForTheStart` has to come before the racing methods: it sets `_started`,
 * without which no move is made and no stall is measured, and it notes the opponent's id.
 */
#include "tests/support/peer/scripted_racer.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/race_loading/race_loading_avatar_data.h"
#include "client/lobby/race_loading/race_loading_screen_live_event_layout.h"
#include "client/race/game_manager.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_regions_handler.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/race_view/hand/cards_ui_canvas_manager_mobile.h"
#include "client/race_view/hud/hud_loader.h"
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"
#include "client/race_view/racers/bot_view.h"
#include "client/race_view/results/race_result_popup_ui.h"
#include "client/race_view/results/race_result_watch_and_bet.h"
#include "client/screens/tandor_screen_manager.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "client/startup/menu_assets_loader_manager.h"
#include "platform/base/clock.h"
#include "platform/engine/input/key.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/sim/session/session.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/racers.h"

namespace tandor::test {
namespace {

/// Between two of the script's moves, which alternate between a change of lane and a card.
constexpr double MOVE_SECONDS = 1.5;
/// Longer than the results take to ask the backend for the pod of a won race.
constexpr double POD_WAIT_SECONDS = 15;

}  // namespace

ScriptedRacer::ScriptedRacer(Driver& driver)
    : _driver(driver), _exceptions([this](LogLevel level, const std::string&) {
          // `report` is declared ahead of the log listener, so it already exists when the first
          // exception is counted.
          if (level == LogLevel::Exception) ++report.exceptions;
      }) {
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(_listener, [this](const sim::EventRaceEnded& end) {
        // The count goes up before the game is checked, so each end is counted but only the first
        // can name a winner. Two ends give `ends` 2 and the first one's winner.
        if (report.ends++ > 0 || !Game()) return;
        const sim::PlayerSlot winner = end.winner;
        // A race that timed out has no winner, whatever slot the event carries, so the id stays
        // empty.
        const sim::RuntimePlayer* record = end.raceTimedOut ? nullptr : Game()->Verified().GetPlayerData(winner);
        report.winnerId = record && record->playfabId ? *record->playfabId : "";
    });
    RaceDispatcher().On<sim::EventCountdownChanged>().Subscribe(_listener, [this](const auto&) {
        // Countdown changes before the start are the normal ones; only those after it are counted.
        if (_started) ++report.countdownsAfterGo;
    });
}

void ScriptedRacer::SignIn(const std::string& localAccount) {
    _driver.TapWhenReady("LoginScreen/Google", 120);
    _driver.TapWhenReady(localAccount);
    // Both conditions are needed, or the wait could end while the login screen is still there.
    _driver.WaitUntil([this] { return _driver.Find("ChooseGameScreen") && !_driver.Find("LoginScreen"); }, "the menu",
                      120);
    // `RaceToTheEnd` compares this id with the winner's to tell a win from a loss.
    report.playerId = ServiceLocator::Get<BEServicesManager>()->PlayfabID();
}

void ScriptedRacer::EnterTheArena(const std::string& arenaId) {
    const auto backend = ServiceLocator::Get<BEServicesManager>();
    bool tournamentRead = false;
    backend->GetActiveTournament(arenaId, {_listener, [&] { tournamentRead = true; }});
    // Turns the callback into a plain step, so the arena is selected only once its tournament has
    // been read.
    _driver.WaitUntil([&] { return tournamentRead; }, "the tournament");
    backend->SetArenaID(arenaId);
    ServiceLocator::Get<GameManager>()->SetMultiplayer(true);
    ServiceLocator::Get<GameManager>()->SelectMap(arenaId);
    _driver.WaitUntil([] { return PhotonRegionsHandler::Regions().has_value(); }, "the regions");
}

void ScriptedRacer::Search() {
    TandorScreenManager::Open<MatchmakingOverlay>(MatchmakingOverlayContext{{_listener, [] {}}});
}

void ScriptedRacer::WaitForTheStart(double seconds) {
    // The steps of this wait already note the versus screen. They make no move, because `_started`
    // is still false.
    StepUntil(Racing, "the start of the race", seconds);
    _started = true;
    report.slot = Own().Index();
    // A race has the slots 0 and 1, so 1 minus the own index is the other racer: 0 gives 1, and 1
    // gives 0.
    const sim::RuntimePlayer* opponent =
        Game()->Verified().GetPlayerData(sim::PlayerSlot::FromIndex(1 - Own().Index()));
    report.opponentId = opponent && opponent->playfabId ? *opponent->playfabId : "";
}

void ScriptedRacer::StepUntil(const std::function<bool()>& done, const std::string& what, double seconds, bool plays) {
    _driver.WaitUntil(
        [&] {
            // The step comes before the check, so the report already holds the frame in which
            // `done` first becomes true.
            Step(plays);
            return done();
        },
        what, seconds);
}

void ScriptedRacer::Race(double seconds) {
    double left = seconds;
    _driver.WaitUntil(
        [&] {
            Step();
            // Time is counted in the client's frames. The driver's own limit lies a second later,
            // so `Race(10)` returns normally after 10 s, ahead of the limit of 11.
            left -= _driver.frameSeconds;
            return left <= 0 || report.ends > 0;
        },
        "the race to go on", seconds + 1);
}

void ScriptedRacer::RaceToTheEnd(double seconds) {
    StepUntil([this] { return report.ends > 0; }, "the end of the race", seconds);
    // From here on the script only watches, so that no key press disturbs the results.
    StepUntil([this] { return static_cast<bool>(_driver.Find("Finishers")); }, "the results", 120, false);
    report.resultsShown = true;
    report.victoryShown = _driver.Shows("VICTORY!");

    // The results ask the backend for the pod for a few seconds; they show one only for a win.
    const Ref<RaceResultPopupUI> popup = Scenes::Find<RaceResultPopupUI>();
    // An active panel is not enough: its icon must also have its picture. Without a popup this is
    // false.
    const auto podShows = [&] {
        return popup && popup->vexelPod && popup->vexelPod->rewardGo->IsActiveInHierarchy() &&
               popup->vexelPod->podIcon->sprite;
    };
    // Only a win waits for the pod. After a loss `left` starts at 0, so the wait below ends after
    // a single frame.
    double left = report.winnerId == report.playerId ? POD_WAIT_SECONDS : 0;
    _driver.WaitUntil(
        [&] {
            Step(false);
            left -= _driver.frameSeconds;
            return podShows() || left <= 0;
        },
        "the pod", POD_WAIT_SECONDS + 1);
    report.podShown = podShows();

    // After the pod, a live event's winner is shown what the spectators' bets earned.
    const auto winningsShow = [&] {
        const Ref<RaceResultWatchAndBet> panel = popup ? popup->watchAndBet : nullptr;
        return panel && panel->rewardGo->IsActiveInHierarchy() && !panel->watchAndBetRewardText->Text().empty();
    };
    // The winnings are waited for only when the pod has shown and there is a live event; otherwise
    // this too takes one frame.
    left = report.podShown && ServiceLocator::Get<BEServicesManager>()->LiveEventData ? POD_WAIT_SECONDS : 0;
    _driver.WaitUntil(
        [&] {
            Step(false);
            left -= _driver.frameSeconds;
            return winningsShow() || left <= 0;
        },
        "the bet winnings", POD_WAIT_SECONDS + 1);
    if (winningsShow()) report.betWinnings = popup->watchAndBet->watchAndBetRewardText->Text();
}

void ScriptedRacer::RideOutACut(const std::function<void()>& cut, double waitSeconds) {
    const sim::PlayerSlot slot = Own();
    // Slot and tick are taken before the cut, because the game may be gone or replaced by another
    // afterwards.
    const int tick = Game()->Verified().Number();
    cut();
    report.cut = true;
    Race(waitSeconds);
    _driver.WaitUntil(
        [&] {
            Step();
            // 20 s of 60 ticks are 1200: after a cut at tick 3000 the verified frame must pass
            // 4200. There may be no game while the link is down, so that is checked first.
            return Game() && Game()->Verified().Number() > tick + 20 * 60;
        },
        "the way back into the race", 60);
    report.slotAfterCut = Own().Index();
    const Ref<Object> hand = _driver.Find("Hand");
    const auto* cards = hand ? hand->GetInChildren<CardsUICanvasManagerMobile>().Get() : nullptr;
    report.handAfterCut = cards && !cards->ActiveCards().empty();

    // Steers the slot held before the cut, so only that racer's movement counts. The steps do not
    // play, or one of the script's own moves could change the lane and pass for this key press.
    report.controlsAfterCut = SteerOutOfItsLane(_driver, slot, 8, [this] { Step(false); });
}

void ScriptedRacer::RaceUntilTheMenu(double seconds) {
    StepUntil(InTheMenu, "the menu", seconds);
}

bool ScriptedRacer::InTheMenu() {
    // A loaded menu scene alone does not count while the race's simulation manager is still
    // registered.
    return Scenes::IsLoaded(MenuAssetsLoaderManager::MENU_SCENE) &&
           !ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>();
}

void ScriptedRacer::Step(bool plays) {
    WatchTheVersusScreen();
    WatchTheRace();
    if (plays) Play();
}

sim::SimGame* ScriptedRacer::Game() {
    return SimRunner::DefaultGame().Get();
}

bool ScriptedRacer::Racing() {
    return Game() && Game()->Verified().Singleton<sim::GameplayState>().state == sim::EGameplayState::Match;
}

int ScriptedRacer::LaneOf(sim::PlayerSlot racer) {
    // The cast only lets `GetBot` take the verified frame; nothing is written to it here. There
    // must be a running game.
    return sim::GetBot(const_cast<sim::SimFrame&>(Game()->Verified()), racer)
        .GetSafeTransform(Game()->Verified())
        .Lane.CurrentValue.AsInt();
}

bool SteerOutOfItsLane(Driver& driver, sim::PlayerSlot racer, double seconds, const std::function<void()>& eachFrame) {
    // A card of the other racer's may hold the racer in its lane for a while, so the key is pressed again now and
    // then until the lane changes.
    constexpr double PRESS_EVERY_SECONDS = 1.5;
    const int lane = ScriptedRacer::LaneOf(racer);
    // Starting at the full interval makes the first frame press the key. With 8 s that gives about
    // six presses, at 0, 1.5, 3, 4.5, 6 and 7.5 s.
    double left = seconds, sincePress = PRESS_EVERY_SECONDS;
    bool moved = false;
    driver.WaitUntil(
        [&] {
            if (sincePress >= PRESS_EVERY_SECONDS) {
                driver.PressKey(lane == 0 ? Key::D : Key::A);
                sincePress = 0;
            }
            if (eachFrame) eachFrame();
            left -= driver.frameSeconds;
            sincePress += driver.frameSeconds;
            // The lane is compared with the one read before the first press. While there is no
            // game this counts as not moved.
            moved = ScriptedRacer::Game() && ScriptedRacer::LaneOf(racer) != lane;
            return moved || left <= 0;
        },
        "the controls", seconds + 1);
    return moved;
}

sim::PlayerSlot ScriptedRacer::Own() const {
    return Game()->LocalPlayers().at(0);
}

void ScriptedRacer::WatchTheVersusScreen() {
    const Ref<RaceLoadingScreenLiveEventLayout> bets = Scenes::Find<RaceLoadingScreenLiveEventLayout>();
    // The pool reads "-" until the bets are filled in. Skipping it keeps the last real values.
    if (bets && bets->poolText->Text() != "-") {
        report.betPool = bets->poolText->Text();
        report.betPrize = bets->priceText->Text();
        report.betOdds = bets->oddsText->Text();
    }

    const Ref<RaceLoadingOpponentAvatarData> side = Scenes::Find<RaceLoadingOpponentAvatarData>();
    if (!side) return;
    // Once seen, the mask and the deck icon stay noted, even if a later frame no longer shows
    // them.
    report.opponentMask = report.opponentMask || (side->avatarImage && side->avatarImage->sprite);
    report.opponentDeckIcon =
        report.opponentDeckIcon || (side->selectedDeckImage && side->selectedDeckImage->overrideSprite);
    if (side->playerHandleText && !side->playerHandleText->Text().empty()) {
        report.opponentHandle = side->playerHandleText->Text();
    }
}

void ScriptedRacer::WatchTheRace() {
    sim::SimGame* game = Game();
    if (game != _game) {
        // A rejoin starts a game of its own, whose rollbacks count from none.
        if (_game) _rollbacksBefore = report.rollbacks;
        _game = game;
    }
    if (_started && report.ends == 0) {
        const int tick = game ? game->Verified().Number() : 0;
        const double now = Clock::System().Seconds();
        // The first measured frame sets the time itself, or the stall would be counted from the
        // clock's zero.
        if (tick > _lastTick || _movedAt == 0) _movedAt = now;
        _stallSeconds = tick > _lastTick ? 0 : _stallSeconds + _driver.frameSeconds;
        // The highest tick so far is kept, and no game counts as tick 0. A client that had reached
        // tick 900 and rejoins at 850 therefore stays stalled until 901.
        _lastTick = std::max(_lastTick, tick);
        report.longestStallMs = std::max(report.longestStallMs, static_cast<int>(_stallSeconds * 1000));
        report.longestRealStallMs = std::max(report.longestRealStallMs, static_cast<int>((now - _movedAt) * 1000));
    }
    if (!game) return;
    // If the first game had 7 rollbacks and the one after a rejoin has 2 so far, this gives 9.
    report.rollbacks = std::max(report.rollbacks, _rollbacksBefore + game->Rollbacks());

    // The session keeps the last few frames whose checksums it has sent, which are all that the relay sees of them.
    constexpr int EVERY = sim::Session::CHECKSUM_INTERVAL;
    // Rounds down to the last checksum tick and goes back from there. With an interval of 60,
    // frame 130 would look at 120 and 60; tick 0 is left out.
    for (int tick = game->Verified().Number() / EVERY * EVERY; tick > 0; tick -= EVERY) {
        if (report.checksums.contains(tick)) continue;
        const auto snapshot = game->SnapshotAt(tick);
        // Older frames are gone as well once one is, so the search ends here.
        if (snapshot.empty()) break;
        report.checksums[tick] = sim::ChecksumOf(snapshot);
    }

    const Ref<HUDLoader> hud = Scenes::Find<HUDLoader>();
    if (hud && hud->mobile && hud->mobile->incomingAttackUIManager) {
        for (const auto& panel : hud->mobile->incomingAttackUIManager->incomingAttackUIElements) {
            report.warned = report.warned || (panel && panel->GetObject().IsActiveInHierarchy());
        }
    }

    // Once the racer has been seen, the ids below are set and this part is done.
    if (!_started || report.opponentRacerDrawn) return;
    const auto scene = ServiceLocator::TryGet<RaceSceneSimulationManager>();
    const sim::PlayerSlot opponent = sim::PlayerSlot::FromIndex(1 - Own().Index());
    const Ref<BotView> view = scene ? scene->GetBotView(opponent) : nullptr;
    report.opponentRacerDrawn = view && !view->IsOwnAvatar() && view->GetObject().IsActiveInHierarchy() &&
                                !view->BotBody().empty() && view->BotBody().front() &&
                                view->BotBody().front()->GetObject().IsActiveInHierarchy();
    if (!report.opponentRacerDrawn) return;
    const auto players = ServiceLocator::Get<PlayersDataManager>();
    report.ownRacer = players->GetBotData(report.playerId)->id;
    report.opponentRacer = players->GetBotData(report.opponentId)->id;
}

void ScriptedRacer::Play() {
    if (!_started || !Racing() || report.ends > 0) return;
    _nextMove -= _driver.frameSeconds;
    // `_nextMove` starts at 0, so the first frame of the race already makes a move.
    if (_nextMove > 0) return;
    _nextMove = MOVE_SECONDS;
    // Odd moves steer and even ones try a card. When no card can be played, the move steers
    // instead.
    if (++_moves % 2 == 0 && PlayACard()) return;
    Steer();
}

bool ScriptedRacer::PlayACard() {
    const Ref<Object> hand = _driver.Find("Hand");
    const auto* cards = hand ? hand->GetInChildren<CardsUICanvasManagerMobile>().Get() : nullptr;
    if (!cards) return false;
    for (std::size_t place = 0; place < cards->ActiveCards().size(); ++place) {
        const Ref<GameplayCardUI>& card = cards->ActiveCards()[place];
        if (!card || !card->CanPlay()) continue;
        // The keys count from 1 and the places from 0, so the third card is Digit3. Skipped cards
        // keep their place.
        _driver.PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(place)));
        ++report.cardsPlayed;
        return true;
    }
    return false;
}

void ScriptedRacer::Steer() {
    const int lane = LaneOf(Own());
    // The outer lanes lead back to the middle. From lane 1 the side alternates between steering
    // moves: move 1 presses D, move 3 presses A and move 5 D again.
    _driver.PressKey(lane == 0 || (lane == 1 && _moves % 4 < 2) ? Key::D : Key::A);
    // Counts key presses, whether or not the lane then changes.
    ++report.laneChanges;
}

}  // namespace tandor::test
