/*
 * Brings the client from sign-in straight into a single-player race and lets a test steer it from
 * there. `StartRace` goes through the arena, the scene and the choice of decks, and then skips the
 * intro and waits out the countdown. After that, tests act either by commands, which the
 * simulation takes in the next frame, or by writing directly into its verified frame, as `Place`
 * and `FinishRace` do. Longer waits run with coarser frames.
 */
#include "tests/support/race_journey.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/content/racers/bot_wrapper.h"
#include "client/race/ai/ai_input.h"
#include "client/race/game_manager.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/content/content.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"

namespace tandor::test {
namespace {

constexpr double FAST_FRAME_SECONDS = 0.1;

const sim::CardData& Card(const sim::CardDatabase& cards, std::string_view id) {
    const sim::CardData* card = cards.GetCardData(id);
    // An unknown id fails here with its name instead of as a null pointer later.
    if (!card) throw DriverError(Format("There is no card {0}.", id));
    return *card;
}

/// Takes the place of the record that the client has just sent, before a tick takes that.
void SendChosenRecord(sim::SimGame& game, sim::PlayerSlot slot, const std::vector<std::string>& deck,
                      std::optional<sim::EFactionTypes> faction) {
    // With nothing chosen, the client's own record stands.
    if (deck.empty() && !faction) return;
    const bool isAI = slot.Index() == 1;
    const std::string id =
        isAI ? RuntimePlayerHelper::AI_PLAYER_ID : ServiceLocator::Get<BEServicesManager>()->PlayfabID();

    std::vector<int> cards;
    for (const std::string& card : deck) cards.push_back(Card(game.Verified().Cards(), card).IntId);
    // A choice of faction alone still needs cards in the record, so either racer then gets the
    // signed-in player's selected deck.
    if (deck.empty()) cards = DecksService::SelectedDeck()->CardIntIds;

    sim::RuntimePlayer record = RuntimePlayerHelper::GetLocalRuntimePlayerData(
        id, *BotWrapper(std::make_shared<BotData>()).botData, slot, cards);
    record.FactionType = faction.value_or(record.FactionType);
    game.SendPlayerData(slot, record);
}

}  // namespace

void RaceJourney::EnterArena(const std::string& arenaId) {
    if (!IsRunning()) StartAs(player);
    Await(ServiceLocator::Get<BalancingManager>()->WaitForAllConfigs());

    const std::vector<SandboxTournament> tournaments = sandbox.Tournaments(player.id);
    // Only the last tournament in the list decides: a new one starts when there is none or that
    // one has finished.
    if (tournaments.empty() || tournaments.back().finished) sandbox.StartTournament(player.id, arenaId);
    Backend()->SetArenaID(arenaId);
    AnswerOf<>([&](const Callback<>& done) { Backend()->GetActiveTournament(arenaId, done); });
    ServiceLocator::Get<GameManager>()->SetMultiplayer(false);
}

void RaceJourney::ActivateRaceScene(const ShippedTrack& track) {
    Await(Await<LoadedContent>(Content::Load(std::string(track.scene))).ActivateScene());
    // The screens opened before the race would otherwise stay over it.
    TandorScreenManager::CloseAll();
}

void RaceJourney::EnterRace(const RaceChoices& choices) {
    EnterArena();
    ActivateRaceScene(choices.track);
    if (choices.arrangeScene) choices.arrangeScene();

    // The handler refers to `choices`, so it hangs on a local and not on the `listener` member,
    // which outlives this call.
    const Tracked untilStarted;
    // Subscribed before the next frame runs, because the scene's game starts in it.
    RaceDispatcher().GameStarted.Subscribe(untilStarted, [&](sim::SimGame& game) {
        SendChosenRecord(game, PLAYER, choices.playerDeck, choices.playerFaction);
        SendChosenRecord(game, OPPONENT, choices.opponentDeck, choices.opponentFaction);
        if (!choices.opponentDrives) Scenes::Find<SinglePlayerBaseSimulationManager>()->AIDriver()->DisableAI();
    });
    // `Frame` needs a running game, so the runner is checked first.
    driver.WaitUntil([] { return SimRunner::Default() && Frame().Count<sim::Bot>() == sim::RACER_COUNT; },
                     "the racers");
}

void RaceJourney::StartRace(const RaceChoices& choices) {
    EnterRace(choices);
    SkipIntro();
    WaitForState(sim::EGameplayState::Match);
    driver.Step();
}

void RaceJourney::SkipIntro() {
    // The skip is sent only once the intro is running.
    WaitForState(sim::EGameplayState::IntroCinematics);
    Send(PLAYER, sim::EndedCurrentCinematicCommand{.PlayerId = 0, .Skipped = true});
    WaitForState(sim::EGameplayState::Countdown);
}

void RaceJourney::WaitForState(sim::EGameplayState state) {
    // Compares by order, not equality, so a state that came and went within one coarse frame still
    // ends the wait.
    FastForwardUntil([state] { return State() >= state; }, ToText(state));
}

void RaceJourney::FastForward(double seconds) {
    const double end = clock.Seconds() + seconds;
    // The clock ends the wait; the driver's limit lies a second behind it.
    FastForwardUntil([&] { return clock.Seconds() >= end; }, "the time to pass", seconds + 1);
}

void RaceJourney::FastForwardUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    driver.frameSeconds = FAST_FRAME_SECONDS;
    driver.WaitUntil(condition, what, seconds);
    // Back to the normal frame length, so that the test's next steps run at the usual pace.
    driver.frameSeconds = Driver::FRAME_SECONDS;
}

void RaceJourney::FinishRace(sim::PlayerSlot winner) {
    // The last lap is set first, since `Place` works out the total distance from it. The racer
    // then stands 2 units before the lap's end and rolls over the line by itself.
    Racer(winner).Lap.Set(Racer(winner).Lap.MaxValue - 1);
    Place(winner, Racer(winner).GetSafeTransform(Frame()).Position.MaxValue - 2, LaneOf(winner));
    WaitForState(sim::EGameplayState::MatchEnd);
}

void RaceJourney::Place(sim::PlayerSlot racer, sim::Fixed position, int lane) {
    sim::QTransform& place = Racer(racer).GetTransform(Frame());
    // The previous values are set too, so the jump does not look like movement between two ticks.
    // On lap 2 of a 500-unit track, position 498 gives a total of 1498.
    place.Position.CurrentValue = place.PreviousPosition.CurrentValue = position;
    place.TotalPosition.CurrentValue = place.PreviousTotalPosition.CurrentValue =
        Racer(racer).Lap.CurrentValue * place.Position.MaxValue + position;
    place.Lane.CurrentValue = place.PreviousLane.CurrentValue = lane;
}

void RaceJourney::Send(sim::PlayerSlot racer, const sim::SimCommand& command) {
    Game().SendCommand(racer, command);
    driver.Step();
}

void RaceJourney::Debug(Order order, int value) {
    Send(PLAYER, sim::DebugHelperCommand{ToText(order), value});
}

void RaceJourney::PlayCard(sim::PlayerSlot racer, std::string_view cardId) {
    Racer(racer).Pulses.Set(Racer(racer).Pulses.MaxValue);
    const int wanted = Card(Frame().Cards(), cardId).IntId;
    for (const sim::CardInfo& card : Frame().Resolve(sim::FindDeck(Frame(), racer)->cardsInHand)) {
        // `CardId` is the kind of card and `UniqueId` the copy in the hand, so of two equal cards
        // the first is played.
        if (card.CardId != wanted || sim::IsEmptySlot(card)) continue;
        return Send(racer, sim::PlayCardCommand{card.UniqueId, racer == PLAYER ? OPPONENT : PLAYER});
    }
    // Reached only when no card in the hand matched.
    throw DriverError(Format("{0} is not in the hand.", cardId));
}

void RaceJourney::SteerTo(sim::PlayerSlot racer, int lane) {
    using Ids = sim::CardIDsStatic;
    // Goes one lane at a time: from 0 to 2 takes two commands, the second sent only after lane 0
    // has been left.
    while (LaneOf(racer) != lane) {
        const int from = LaneOf(racer);
        Send(racer, sim::PlayGameplayInputCommand{lane < from ? Ids::MOVE_LEFT_ID : Ids::MOVE_RIGHT_ID});
        driver.WaitUntil([&] { return LaneOf(racer) != from; }, "a change of lane", 2);
    }
}

sim::Bot& RaceJourney::Racer(sim::PlayerSlot racer) {
    // Looked up anew in each call, and writes through the reference change the running race.
    return sim::GetBot(Frame(), racer);
}

int RaceJourney::LaneOf(sim::PlayerSlot racer) {
    return Racer(racer).GetSafeTransform(Frame()).Lane.CurrentValue.AsInt();
}

}  // namespace tandor::test
