// Runs one race whose outcome every compiler and processor must agree on, to the last bit.

#include <cstdio>

#include "platform/base/log.h"
#include "tests/simulation/races/scripted_race.h"

int main() {
    using namespace tandor;
    using namespace tandor::sim;

    // Any change to the rules, the cards or the tuning changes these. Peers of different versions cannot race.
    constexpr std::string_view EXPECTED = "tick 6292, checksum 98c3e1ff6de54e01";

    Log::SetLowestLevel(LogLevel::Error);
    test::ScriptedRace race({.seed = 2718,
                             .players = {test::MakePlayer(test::CardsOfDeck("tek"), EFactionTypes::Tek),
                                         test::MakePlayer(test::CardsOfDeck("styler"), EFactionTypes::Boff)}});
    while (!race.IsOver()) race.Step();

    const std::string outcome = Format("tick {0}, checksum {1:x16}", race.frame.Number(), race.frame.Checksum());
    std::puts(outcome.c_str());
    return outcome == EXPECTED ? 0 : 1;
}
