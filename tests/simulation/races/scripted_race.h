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

/// A race between two equal drivers, who dodge, collect and play their cards. The plan alone decides how it goes.
class ScriptedRace {
public:
    explicit ScriptedRace(RacePlan plan, const RaceAssets& assets = ShippedAssets());

    /// What the drivers do in the coming tick.
    TickInput Decide();
    void Step() { frame.Step(Decide()); }

    bool IsOver() const { return frame.Singleton<GameplayState>().state == EGameplayState::MatchEnd; }

    SimFrame frame;

private:
    int Draw(int limit) { return FrameRng(_dice).Next(0, limit); }
    Input Steer(const Bot& bot);
    std::optional<SimCommand> ChooseCommand(const Bot& bot);
    SimCommand ForgeCommand();
    void Corrupt(PlayerTick& tick);

    RacePlan _plan;
    RngState _dice;
};

}  // namespace tandor::sim::test
