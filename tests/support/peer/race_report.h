#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tandor::test {

/// What one player's client saw of a relay race, as `ScriptedRacer` notes it. It goes from the peer program to the
/// journey as text: one "name value" line a field, and a "checksum TICK VALUE" line for each checksum.
struct RaceReport {
    std::string playerId;
    int slot = -1;
    /// How often the race ended, and who won it first: a player id, or empty for none.
    int ends = 0;
    std::string winnerId;
    bool victoryShown = false;
    bool resultsShown = false;
    /// The results showed the pod that the race earned.
    bool podShown = false;

    std::string opponentId;
    /// What the versus screen showed of the opponent.
    std::string opponentHandle;
    bool opponentMask = false;
    bool opponentDeckIcon = false;
    /// The racer's id from the opponent's data, and whether the race drew the opponent's racer.
    std::string ownRacer;
    std::string opponentRacer;
    bool opponentRacerDrawn = false;

    /// A live event's bets as the versus screen last showed them filled in: the stake on the opponent, the prize and
    /// the share staked on this racer.
    std::string betPool;
    std::string betPrize;
    std::string betOdds;
    /// The bet winnings that the results showed, empty when they showed none.
    std::string betWinnings;

    bool warned = false;
    int cardsPlayed = 0;
    int laneChanges = 0;
    int rollbacks = 0;
    int countdownsAfterGo = 0;
    /// The longest stretch of the race, in milliseconds of the client's clock, in which its verified frame stood still.
    int longestStallMs = 0;
    /// The same on the machine's clock. A busy machine runs the client's clock slow, but not the clock that a cut of
    /// the link or the relay's time-out keeps.
    int longestRealStallMs = 0;
    /// Logged exceptions.
    int exceptions = 0;

    /// After a cut of the link: the slot, whether the hand held cards and whether a key still changed the lane.
    bool cut = false;
    int slotAfterCut = -1;
    bool handAfterCut = false;
    bool controlsAfterCut = false;

    /// The checksums that the client sent to the relay, by tick.
    std::map<int, std::uint64_t> checksums;

    std::string ToText() const;
    /// None when the text is not a whole report.
    static std::optional<RaceReport> FromText(const std::string& text);
};

}  // namespace tandor::test
