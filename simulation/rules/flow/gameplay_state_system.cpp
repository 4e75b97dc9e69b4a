/*
 * Drives the race from the arrival of the players to the result. Player data creates the racers,
 * and once there are enough of them the race goes through the intro and the countdown into the
 * match. The GameplayState singleton holds the state, the timers and the flags that the steps
 * share. IntroCinematics has no step here: CinematicStateSystem moves the race on from it.
 * Starting the match hands out the decks and switches the race systems on, and its end switches
 * movement, effects and passive powers off again.
 */
#include "simulation/rules/flow/gameplay_state_system.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/effects/gameplay_effect_system.h"
#include "simulation/rules/movement/driving_systems.h"
#include "simulation/rules/movement/movement_collision_system.h"
#include "simulation/rules/powers/core_boost_system.h"
#include "simulation/rules/powers/faction_passive_powers_system.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/obstacles.h"
#include "simulation/rules/track/pulse_pips.h"

namespace tandor::sim {
namespace {

constexpr int SECONDS_BEFORE_COUNTDOWN = 2;
constexpr int COUNTDOWN_STEPS = 4;
constexpr int SECONDS_PER_MINUTE = 60;

// The player's data must be in the frame already, since the record is dereferenced at once. The
// slot index doubles as the starting lane, so slot 0 starts in lane 0 and slot 1 in lane 1.
void CreateRacer(SimFrame& frame, PlayerSlot player) {
    const RuntimePlayer& record = *frame.GetPlayerData(player);
    const EntityHandle entity =
        frame.Create({record.isBot ? GameplayState::BOT_PROTOTYPE : GameplayState::PLAYER_PROTOTYPE});
    frame.Get<PlayerID>(entity) = player;
    Bot& bot = frame.Get<Bot>(entity);
    bot.PlayerId = player;
    bot.Initialize(frame, record, entity, frame.Constants());
    QTransform& transform = bot.GetTransform(frame);
    transform.Initialize(frame, entity, 0, 0, player.Index(), frame.Constants());
    transform.Lane.Set(player.Index());
    InitializeDeck(frame, frame.Add(entity, Deck{.playerID = player}));
    Log::Debug("PlayerDataSet() for {0}", player);
}

void AnnouncePlayers(SimFrame& frame) {
    const PlayerSlot first = (*frame.All<Bot>()).PlayerId;
    const PlayerSlot second = FindOpponent(frame, first)->PlayerId;
    frame.Raise<EventPlayersLoaded>(first, second, GetDeck(frame, first), GetDeck(frame, second));
}

void EnableToggleableSystems(SimFrame& frame) {
    // A map without track data gets none of these systems switched on. Obstacles are created
    // before their system is enabled, so that it finds them in its first run.
    const TrackDetailDatabase::TrackData* track = frame.Track();
    if (!track) return;

    if (track->ObstaclesEnabled) {
        CreateObstacles(frame);
        frame.SetEnabled<ObstacleSystem>(true);
    }

    if (track->CoreBoostEnabled) frame.SetEnabled<CoreBoostSystem>(true);
    if (track->SlipstreamsEnabled) frame.SetEnabled<SlipstreamSystem>(true);
    if (track->CollisionEnabled) frame.SetEnabled<MovementCollisionSystem>(true);
}

// Passive powers have a flag of their own because they run just in races where a racer's faction
// calls for them; at the end all three go off together.
void SetRaceSystemsEnabled(SimFrame& frame, bool enabled, bool passivePowers) {
    frame.SetEnabled<GameplayEffectSystem>(enabled);
    frame.SetEnabled<MovementSystem>(enabled);
    frame.SetEnabled<FactionPassivePowersSystem>(passivePowers);
}

void StartMatch(SimFrame& frame, GameplayState& race) {
    // This state lasts for the rest of the tick and is the sign by which Update learns that the
    // countdown is over. It also keeps DoCountdown from starting the match a second time.
    SetGameplayState(race, EGameplayState::Initialize);

    // The event hands this list to the client, so it stays for the rest of the race.
    GameplayLoadedData loaded;
    const auto decks = frame.Allocate(loaded.playerAndDeck);
    bool anyBotHasPassivePowers = false;
    for (const Bot& bot : frame.All<Bot>()) {
        // Every racer is made with its deck, so a racer without one has nothing to hand out.
        if (const Deck* deck = GetPlayerDeck(frame, bot.PlayerId)) decks.Add({bot.PlayerId, *deck});
        CreateInitialEffects(frame, bot);
        anyBotHasPassivePowers |= bot.FactionType == EFactionTypes::Tek || bot.FactionType == EFactionTypes::Boff;
    }

    CreatePulsePipes(frame, 0);
    SetRaceSystemsEnabled(frame, true, anyBotHasPassivePowers);
    EnableToggleableSystems(frame);
    Log::Debug("[GameplayState]::Triggering: Events.GameplayLoaded()");
    frame.Raise<EventGameplayLoaded>(loaded);
}

void DoCountdown(SimFrame& frame, GameplayState& race) {
    if (!race.playersLoaded) {
        race.playersLoaded = true;
        AnnouncePlayers(frame);
    }
    if (!race.waitingTimer.IsReady()) return race.waitingTimer.Update(frame);

    // Counting from 0, the steps come just after 0, 1, 2 and 3 seconds have gone by, so the fourth
    // step starts the match about three seconds after the wait, not four.
    if (race.countdownTime > race.currentCountdownSecond) {
        ++race.currentCountdownSecond;
        frame.Raise<EventCountdownChanged>();
    }

    if (race.currentCountdownSecond == COUNTDOWN_STEPS) {
        StartMatch(frame, race);
        race.currentWaitTime = 0;
    }
    race.countdownTime += frame.DeltaTime();
}

void EnterMatch(SimFrame& frame, GameplayState& race) {
    InitializePulsePipsTimer(frame);
    if (race.trackType == ETrackType::Race) {
        race.raceTimeout.Initialize(frame.Constants().RACE_INACTIVITY_WARNING_TRIGGER_MINUTES * SECONDS_PER_MINUTE);
        race.raceTimer.Initialize(1);
    }
    SetGameplayState(race, EGameplayState::Match);
}

/// When both finish in one tick, the later racer wins.
PlayerID FindFinisher(const SimFrame& frame) {
    PlayerID finisher;
    for (const Bot& bot : frame.All<Bot>()) {
        if (bot.Lap.CurrentValue >= bot.Lap.MaxValue) finisher = bot.PlayerId;
    }
    return finisher;
}

/// The timer runs twice: up to the warning, and from there to the end. True at the end.
bool AdvanceTimeout(SimFrame& frame, GameplayState& race) {
    race.raceTimeout.Update(frame);
    if (!race.raceTimeout.IsReady()) return false;
    if (race.didSendRaceInactivityWarning) return true;

    const GameConstantsDatabase& constants = frame.Constants();
    const Fixed minutesLeft =
        constants.RACE_INACTIVITY_TIMEOUT_MINUTES - constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES;
    // Filling the same timer anew starts the second run. With a warning at 3 minutes and the end
    // at 5, the first run lasts 180 seconds and the second 120.
    race.raceTimeout.Initialize(minutesLeft * SECONDS_PER_MINUTE);
    frame.Raise<EventRaceTimeoutWarning>();
    race.didSendRaceInactivityWarning = true;
    return false;
}

void UpdateMatch(SimFrame& frame, GameplayState& race) {
    CheckPipsRespawn(frame);
    if (race.trackType == ETrackType::Test) return;

    const PlayerID winner = FindFinisher(frame);
    // The clock is advanced before the winner is looked at, so a finish in the last tick can raise
    // the event with a winner and timedOut both set.
    const bool timedOut = AdvanceTimeout(frame, race);
    if (!winner.IsValid() && !timedOut) return;

    // Leaving Match makes this happen once: Update has no step for MatchEnd, so the event is not
    // raised again.
    SetGameplayState(race, EGameplayState::MatchEnd);
    frame.Raise<EventRaceEnded>(timedOut, winner);
    SetRaceSystemsEnabled(frame, false, false);
}

}  // namespace

void GameplayStateSystem::OnInit(SimFrame& frame) {
    GameplayState& race = frame.Singleton<GameplayState>();
    SetGameplayState(race, EGameplayState::WaitingForPlayers);
    if (frame.Track()) race.trackType = frame.Track()->Type;
    race.waitingTimer.Initialize(SECONDS_BEFORE_COUNTDOWN);
    race.countDownTimer.Initialize(COUNTDOWN_STEPS);
    frame.Allocate(race.botPulsePickupTime);
    frame.Allocate(race.pulsePipsData);
    Log::Debug("[GameplayState]::Initialize() Initialization complete.");
}

void GameplayStateSystem::Update(SimFrame& frame) {
    GameplayState& race = frame.Singleton<GameplayState>();
    switch (race.state) {
        case EGameplayState::WaitingForPlayers:
            if (frame.Count<PlayerID>() == RACER_COUNT) SetGameplayState(race, EGameplayState::PlayersSentPlayerData);
            break;
        case EGameplayState::PlayersSentPlayerData:
            SetGameplayState(
                race, race.trackType == ETrackType::Test ? EGameplayState::Countdown : EGameplayState::IntroCinematics);
            break;
        case EGameplayState::Countdown:
            DoCountdown(frame, race);
            if (race.state != EGameplayState::Initialize) break;
            EnterMatch(frame, race);

            // The match is already on in the tick in which it starts, and its time-out counts that tick.
            [[fallthrough]];
        case EGameplayState::Match: UpdateMatch(frame, race); break;
        default: break;
    }
}

void GameplayStateSystem::OnPlayerDataSet(SimFrame& frame, PlayerSlot player) {
    Log::Debug("Player joined {0}", player);
    // Data sent again for a player who has a racer creates nothing, so neither a second entity nor
    // a second deck appears.
    if (frame.Count<Bot>() < RACER_COUNT && !FindBot(frame, player)) CreateRacer(frame, player);
}

// No check is made that the new state may follow the old one; the callers keep the order.
void SetGameplayState(GameplayState& race, EGameplayState newState) {
    race.state = newState;
    Log::Debug("Gameplay State changed:{0}", newState);
}

const Deck* GetPlayerDeck(const SimFrame& frame, PlayerSlot deckOwner) {
    const Deck* found = nullptr;
    for (const Deck& deck : frame.All<Deck>()) {
        if (deck.playerID == deckOwner) found = &deck;
    }
    return found;
}

bool AcceptsSteering(const SimFrame& frame) {
    // The range rests on the order in which EGameplayState declares its values: a state placed
    // between Countdown and Match accepts steering as well.
    const EGameplayState state = frame.Singleton<GameplayState>().state;
    return state >= EGameplayState::Countdown && state <= EGameplayState::Match;
}

void UpdateRaceTimer(SimFrame& frame) {
    Timer& timer = frame.Singleton<GameplayState>().raceTimer;
    timer.Update(frame);
    // At most one tick is raised per call. EnterMatch arms the timer with one second, on race
    // tracks alone.
    if (!timer.IsReady()) return;
    timer.Reset();
    frame.Raise<EventRaceTimerTick>();
}

}  // namespace tandor::sim
