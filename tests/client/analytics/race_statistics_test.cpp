/*
 * Feeds the statistics provider with hand-made simulation events and a fake relay link, and checks
 * the figures it gathers between the start and the finish of a race. Events go through
 * RaceDispatcher as in a real race, while the tests call OnRaceStarted and OnRaceFinished
 * themselves. The percentile calculator behind such ping figures is tested on its own at the end.
 */
#include "client/analytics/race/race_statistics_provider.h"
#include "client/race/game_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/start_simulation_service.h"
#include "simulation/model/events.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

using namespace sim;

constexpr PlayerSlot ME = PlayerSlot::FromIndex(0), RIVAL = PlayerSlot::FromIndex(1);

/// A connection whose every sample is 100 ms slower than the one before.
struct WorseningLink : Tracked, IRelayLink {
    // Mutable because the const RoundTripTime counts its own calls here: the first answers 100,
    // the fourth 400.
    mutable int samples = 0;

    bool IsConnected() const override { return true; }
    int RoundTripTime() const override { return 100 * ++samples; }
    std::string CloudRegion() const override { return "eu"; }
};

class RaceFigures : public BalancingTest {
protected:
    // Runs after the members are built, so the provider already exists when the local player is
    // set.
    RaceFigures() { PlayersRefContainer::SetMainPlayerRef(ME); }

    static void ChangeHealth(PlayerSlot player, Fixed from, Fixed to, EHealthChangeReason reason) {
        EventBotHealthChanged event;
        event.bot.PlayerId = player;
        event.previousHealth = from;
        event.bot.HealthAttribute.currentHealth = to;
        event.reason = reason;
        RaceDispatcher().On<EventBotHealthChanged>().Raise(event);
    }

    static void PickUp(PlayerSlot player, bool isGameplayInput) {
        EventCardEffectCreated event;
        event.Target = player;
        event.CardEffectId = "pulse-pickup";
        event.IsGameplayInput = isGameplayInput;
        RaceDispatcher().On<EventCardEffectCreated>().Raise(event);
    }

    Ref<GameManager> game = ServiceLocator::Register(Object::Create("Game")->Add<GameManager>());
    RaceStatisticsProvider provider;
    // A reference into the provider, so it shows the current figures without being fetched again.
    const RaceStatistics& figures = provider.Statistics();
};

TEST_F(RaceFigures, OnlyWhatHappensToTheLocalRacerInThisRaceCounts) {
    // Raised before the start, so it must be gone from the figures once the race begins.
    PickUp(ME, true);
    provider.OnRaceStarted();
    // The one change that counts as damage: 100 - 87.5 = 12.5. The rival's loss and the drop from
    // 80 to 70 by a core boost stay out, and of the two gains only the heal from 70 to 75 counts,
    // not the respawn.
    ChangeHealth(ME, 100, 87.5_fx, EHealthChangeReason::Attack);
    ChangeHealth(RIVAL, 100, 50, EHealthChangeReason::Attack);
    ChangeHealth(ME, 80, 70, EHealthChangeReason::CoreBoost);
    ChangeHealth(ME, 70, 75, EHealthChangeReason::Heal);
    ChangeHealth(ME, 0, 100, EHealthChangeReason::Respawn);
    PickUp(ME, true);
    PickUp(ME, false);
    PickUp(RIVAL, true);
    StepSeconds(2);
    provider.OnRaceFinished();

    EXPECT_EQ(figures.TotalReceivedDamage, 12.5f);
    EXPECT_EQ(figures.TotalHealedHp, 5);
    EXPECT_EQ(figures.PulsesCollected(), 1);
    EXPECT_NEAR(figures.RaceTime, 2, 0.01);
    EXPECT_EQ(figures.Ping90Percentile, 0);
    EXPECT_EQ(provider.CountStartedRaces(), 2);
}

TEST_F(RaceFigures, PingsAreSampledByOneLoopEvenAfterAnAbandonedRace) {
    WorseningLink link;
    StartSimulationService::RelayRaceStarted().Raise(link);
    game->SetMultiplayer(true);
    provider.OnRaceStarted();
    StepSeconds(0.1);

    // The first race is never finished. Resetting the counter makes the second race's samples
    // start at 100 again, and a sampling loop left over from the first would push the count beyond
    // 4.
    link.samples = 0;
    provider.OnRaceStarted();
    StepSeconds(0.9);
    provider.OnRaceFinished();
    // A loop that outlived the finish would take further samples in this second.
    StepSeconds(1);

    EXPECT_EQ(link.samples, 4);
    // The samples are 100, 200, 300 and 400: their mean is 1000 / 4 = 250, and 90 percent of four
    // samples is 3.6, rounded up to the fourth, 400.
    EXPECT_EQ(std::tuple(figures.Region, figures.AveragePing, figures.Ping90Percentile), std::tuple("eu", 250, 400));
}

TEST(Percentiles, ComeFromABoundedHistogram) {
    PercentileCalculator calculator(1000);
    EXPECT_EQ(calculator.GetPercentile(50), -1);

    // Values outside 0 to 1000 are moved to the nearer bound, so the sorted samples are 0, 200,
    // 300 and 1000. The rank is percentile * 4 / 100 rounded up: 50 gives the second sample, 51
    // already the third, 90 the fourth.
    for (const int sample : {-5, 200, 300, 1500}) calculator.Add(sample);
    for (const auto [percentile, value] : {std::pair{0, 0}, {25, 0}, {50, 200}, {51, 300}, {90, 1000}}) {
        EXPECT_EQ(calculator.GetPercentile(percentile), value) << percentile;
    }
    EXPECT_THROW(calculator.GetPercentile(101), std::out_of_range);
}

}  // namespace
}  // namespace tandor::test
