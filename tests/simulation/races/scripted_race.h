#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/content/balancing/race_assets.h"
#include "client/content/balancing/shipped_tracks.h"
#include "simulation/model/sim_frame.h"

namespace tandor::sim::test {

/// The game's own cards and tuning, read from the data folder beside the program's.
const BalancingTexts& ShippedTexts();
const RaceAssets& ShippedAssets();

RaceSetup MakeSetup(const RaceAssets& assets, const ShippedTrack& track, int seed);

/// A racer of middling stats.
RuntimePlayer MakePlayer(std::vector<std::int32_t> cardIds, EFactionTypes faction);
std::vector<std::int32_t> CardsOfDeck(std::string_view deckId);

/// Who races whom, and where.
struct RacePlan {
    int seed = 1;
    ShippedTrack track = CITY_TRACK;
    std::array<RuntimePlayer, 2> players;

    /// Mixes forged and senseless commands in with the drivers' own.
    bool hostile = false;
};

/// Dodges, collects and plays its cards, about as well as a person who pays attention. Ask it once in each tick.
class ScriptedDriver {
public:
    explicit ScriptedDriver(int seed, bool hostile = false) : _hostile(hostile), _dice(RngState::Seeded(~seed)) {}

    Input Steer(const SimFrame& frame, const Bot& bot);
    std::optional<SimCommand> ChooseCommand(const SimFrame& frame, const Bot& bot);
    int Draw(int limit) { return FrameRng(_dice).Next(0, limit); }

private:
    bool _hostile;
    RngState _dice;
};

/// A race between two equal drivers. The plan alone decides how it goes.
class ScriptedRace {
public:
    explicit ScriptedRace(RacePlan plan, const RaceAssets& assets = ShippedAssets());

    /// What the drivers do in the coming tick.
    TickInput Decide();
    void Step() { frame.Step(Decide()); }

    bool IsOver() const { return frame.Singleton<GameplayState>().state == EGameplayState::MatchEnd; }

    SimFrame frame;

private:
    int Draw(int limit) { return _driver.Draw(limit); }
    SimCommand ForgeCommand();
    void Corrupt(PlayerTick& tick);

    RacePlan _plan;
    ScriptedDriver _driver;
};

}  // namespace tandor::sim::test
