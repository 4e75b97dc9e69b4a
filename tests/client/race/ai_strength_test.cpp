#include "client/race/ai/ai_input.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "platform/base/random.h"
#include "platform/sim/session/tick_source.h"
#include "simulation/model/events.h"
#include "simulation/rules/racers.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

constexpr sim::PlayerSlot PLAYER = sim::PlayerSlot::FromIndex(0);
constexpr sim::PlayerSlot AI = sim::PlayerSlot::FromIndex(1);
constexpr int RACES = 6;

/// Whole races against the AI driver, with no scene, so that the seed alone decides them.
class AIStrength : public BalancingTest {
protected:
    AIStrength() {
        PlayersRefContainer::SetMainPlayerRef(PLAYER);
        PlayersRefContainer::AddOpponentPlayerRef(AI, /*isAi=*/true);
    }

    sim::SimGame& StartRace(int seed) {
        // Seeding comes before anything random is drawn, since the decks below are picked from the
        // same generator. The player's deck is drawn first and the AI's second, so swapping the
        // slots or adding a draw changes every race.
        Random::Seed(seed);
        sim::RuntimeConfig config = balancing->Config();
        config.Seed = seed;
        // Even seeds run on the city track and odd ones on the temple track, so seeds 0 to 5 give
        // three races on each.
        config.Map = (seed % 2 == 0 ? CITY_TRACK : TEMPLE_TRACK).Map();
        sim::SimGame& game = SimRunner::StartGame({.config = config,
                                                   .ticks = std::make_shared<sim::LocalTickSource>(),
                                                   .session = {.localPlayers = {PLAYER, AI}}})
                                 ->Game();

        for (const sim::PlayerSlot slot : {PLAYER, AI}) {
            const std::string& deck = Random::Pick(balancing->GetDeckDatabase()->DeckDatas).Id;
            sim::RuntimePlayer record = sim::test::MakePlayer(sim::test::CardsOfDeck(deck), sim::EFactionTypes::All);
            record.isBot = slot == AI;
            game.SendPlayerData(slot, record);
        }
        return game;
    }

    bool PlayerWins(int seed, bool paysAttention) {
        sim::SimGame& game = StartRace(seed);
        AIInput ai;
        sim::test::ScriptedDriver person(seed);
        std::optional<sim::PlayerSlot> winner;

        // The handlers hold references to this call's locals. Declared after them, this object is
        // destroyed before them.
        const Tracked race;
        RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(
            race, [&](const sim::EventRaceEnded& end) { winner = end.winner; });
        RaceDispatcher().PollInput.Subscribe(race, [&](sim::InputPoll& poll) {
            const sim::SimFrame& frame = game.Verified();
            // Returning without setting an input is how the idle player is played. The AI's polls
            // are passed over here too, and the person acts only while the match state is on.
            if (!paysAttention || poll.Player != PLAYER ||
                frame.Singleton<sim::GameplayState>().state != sim::EGameplayState::Match)
                return;
            poll.SetInput(person.Steer(frame, *FindBot(frame, PLAYER)));
            if (const auto command = person.ChooseCommand(frame, *FindBot(frame, PLAYER)))
                game.SendCommand(PLAYER, *command);
        });

        // Only the end event stops the loop; there is no limit on steps. The AI's input is applied
        // before each update so that the step can use it.
        while (!winner) {
            ai.ApplyInputs();
            game.Update();
        }
        return winner == PLAYER;
    }

    int Wins(bool paysAttention) {
        int wins = 0;
        // A won race adds 1 and a lost one 0.
        for (int seed = 0; seed < RACES; ++seed) wins += PlayerWins(seed, paysAttention);
        return wins;
    }
};

TEST_F(AIStrength, APlayerWhoDoesNothingLoses) {
    EXPECT_EQ(Wins(/*paysAttention=*/false), 0);
}

TEST_F(AIStrength, APlayerWhoPaysAttentionWinsMostRaces) {
    // Integer arithmetic from left to right: 6 * 2 / 3 = 4 wins needed. Writing 2 / 3 first would
    // give 0 and make the test pass for any result.
    EXPECT_GE(Wins(/*paysAttention=*/true), RACES * 2 / 3);
}

}  // namespace
}  // namespace tandor::test
