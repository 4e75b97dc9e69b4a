// Plays many seeded races and checks the invariants after every tick. Even seeds are fair races of the built-in decks,
// which give the win rates. Odd ones have any cards and hostile players, and a share of those are rolled back.

#include <cstdio>
#include <map>
#include <mutex>

#include <CLI/CLI.hpp>

#include "platform/base/log.h"
#include "platform/sim/session/forced_rollback.h"
#include "simulation/model/events.h"
#include "tests/simulation/races/invariants.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/seeded_runs.h"

namespace tandor::sim::test {
namespace {

constexpr int ROLLBACK_EVERY_NTH_SEED = 9;
constexpr int ROLLBACK_TICKS = 8;

/// Below this many races a win rate says too little to fail on.
constexpr int RACES_FOR_A_VERDICT = 300;
// Both limits are inclusive, and a rate outside them makes the whole run fail once there are
// enough races.
constexpr double LOWEST_WIN_RATE = 0.35;
constexpr double HIGHEST_WIN_RATE = 0.65;

// Kept per thread, so that races running side by side do not pick up each other's errors.
thread_local std::optional<std::string> loggedError;

struct Entry {
    RacePlan plan;

    /// The deck and the faction of each player of a fair race.
    std::array<std::vector<std::string>, 2> sides;
};

// Draws everything from one generator seeded with the race's seed, so a reported seed brings back
// the same plan. An added or reordered draw changes the plans that come after it.
Entry PlanRace(int seed) {
    RngState state = RngState::Seeded(seed);
    FrameRng dice(state);
    const auto& cards = ShippedAssets().Cards().CardDatas;

    Entry entry{{.seed = seed, .track = dice.Next(0, 2) ? CITY_TRACK : TEMPLE_TRACK, .hostile = seed % 2 != 0}};
    for (const int slot : {0, 1}) {
        const auto faction = static_cast<EFactionTypes>(dice.Next(0, 4));
        std::vector<std::int32_t> cardIds;
        if (entry.plan.hostile) {
            // The count is drawn once, when the loop starts, and gives 3 to 15 cards. The same
            // card may come up repeatedly.
            for (int left = dice.Next(3, 16); left > 0; --left)
                cardIds.push_back(cards[dice.Next(0, static_cast<int>(cards.size()))].IntId);
        } else {
            const std::string& deck = ShippedAssets().Decks().GetRandomDeckInfo(dice).Id;
            cardIds = CardsOfDeck(deck);
            // Score compares the two sides index by index, so both must list the deck first and
            // the faction second. A hostile race leaves its sides empty.
            entry.sides[slot] = {"deck_" + deck, "faction_" + ToLower(EnumName(faction))};
        }
        entry.plan.players[slot] = MakePlayer(cardIds, faction);
    }
    return entry;
}

std::optional<std::string> RunToEnd(ScriptedRace& race, bool rollsBack) {
    Invariants invariants;
    ForcedRollback rollback(race.frame, ROLLBACK_TICKS);
    // Clears what an earlier race on this thread may have left, which would otherwise be charged
    // to this one.
    loggedError.reset();
    while (!race.IsOver()) {
        const TickInput input = race.Decide();
        race.frame.Step(input);
        // A logged error comes before the invariants, as it often names the cause more directly
        // than a broken rule found afterwards.
        if (loggedError) return loggedError;
        if (auto violation = invariants.FindViolation(race.frame)) return violation;
        if (auto mismatch = rollsBack ? rollback.Check(race.frame, input) : std::nullopt) return mismatch;
    }
    return std::nullopt;
}

class Soak {
public:
    void Run(int seed) {
        const Entry entry = PlanRace(seed);
        ScriptedRace race(entry.plan);
        // Seeds 1, 10, 19, 28 and so on are rolled back, which takes in fair races as well as
        // hostile ones.
        const auto violation = RunToEnd(race, seed % ROLLBACK_EVERY_NTH_SEED == 1);

        // The race itself runs without the lock; only the bookkeeping shared between threads needs
        // it.
        const std::scoped_lock lock(_mutex);
        ++_races;
        if (violation) {
            ++_violations;
            std::fputs(Format("Seed {0}, tick {1}: {2}\n", seed, race.frame.Number(), violation).c_str(), stderr);
        } else if (!entry.plan.hostile) {
            // Reached only without a violation. A race cut short has no end event, and Score reads
            // the winner from it.
            Score(entry, race.frame);
        }
    }

    /// Returns whether all is well.
    bool Report() const {
        std::printf("soak.races: %d\nsoak.violations: %d\n", _races, _violations);
        if (_fairRaces > 0) std::printf("soak.mean_race_seconds: %.0f\n", _fairSeconds / _fairRaces);

        bool balanced = true;
        for (const auto& [side, tally] : _tallies) {
            // Never divides by zero, since Score counts a race in the same step that creates a
            // tally.
            const double rate = 1.0 * tally.wins / tally.races;
            std::printf("soak.win_rate_%s: %.3f\n", side.c_str(), rate);
            // A side with 299 races cannot fail the run, however lopsided. With 300, 105 to 195
            // wins pass.
            balanced &= tally.races < RACES_FOR_A_VERDICT || (rate >= LOWEST_WIN_RATE && rate <= HIGHEST_WIN_RATE);
        }
        return balanced && _violations == 0;
    }

private:
    struct Tally {
        int races = 0;
        int wins = 0;
    };

    /// A side that meets itself both wins and loses, which would only pull its rate towards a half.
    void Score(const Entry& entry, const SimFrame& frame) {
        ++_fairRaces;
        // Counts from the frame's first tick, so the time before the match is included.
        _fairSeconds += 1.0 * frame.Number() / TICKS_PER_SECOND;

        // The frame must still be that of the final tick, because the event is read from there.
        // The invariants have just confirmed that it came with the MatchEnd state.
        const int winner = frame.Events().OfType<EventRaceEnded>().front().winner.Index();
        for (const int slot : {0, 1}) {
            for (std::size_t i = 0; i < entry.sides[slot].size(); ++i) {
                // With equal decks but different factions, index 0 is skipped and index 1 still
                // scores a race for both factions.
                if (entry.sides[0][i] == entry.sides[1][i]) continue;
                Tally& tally = _tallies[entry.sides[slot][i]];
                ++tally.races;
                tally.wins += slot == winner;
            }
        }
    }

    std::mutex _mutex;
    std::map<std::string, Tally> _tallies;
    int _races = 0;
    int _violations = 0;
    int _fairRaces = 0;
    double _fairSeconds = 0;
};

}  // namespace
}  // namespace tandor::sim::test

int main(int argc, char** argv) {
    using namespace tandor;

    test::SeededRuns runs{.count = 10'000};
    CLI::App app("Plays seeded races and checks the rules' invariants.");
    runs.AddOptions(app);
    CLI11_PARSE(app, argc, argv);

    Log::SetLowestLevel(LogLevel::Error);
    // A later line replaces an earlier one, so of several errors in a tick the last is reported.
    const LogListener listener([](LogLevel, const std::string& line) { sim::test::loggedError = line; });

    sim::test::Soak soak;
    runs.Play([&](int seed) { soak.Run(seed); });
    return soak.Report() ? 0 : 1;
}
