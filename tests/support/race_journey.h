#pragma once

#include "client/content/balancing/shipped_tracks.h"
#include "client/race/running/sim_runner.h"
#include "simulation/model/commands.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {

/// What a test races with. An empty deck leaves the choice to the client.
struct RaceChoices {
    ShippedTrack track = CITY_TRACK;
    /// Card ids. A deck no larger than the hand is all in hand at the start.
    std::vector<std::string> playerDeck;
    std::vector<std::string> opponentDeck;
    std::optional<sim::EFactionTypes> playerFaction;
    std::optional<sim::EFactionTypes> opponentFaction;
    /// Otherwise the opponent only rolls along its lane, and does what the test tells it.
    bool opponentDrives = false;
    /// Runs once the race scene is active, before any of its objects has started.
    std::function<void()> arrangeScene;
};

/// Puts the real client, signed in and in a tournament, straight into a single-player race.
///
///     TEST_F(RaceJourney, AShotIsSeenComing) {
///         StartRace({.opponentDeck = {"homer"}});
///         PlayCard(OPPONENT, "homer");
///         driver.Wait(0.5);
///         driver.Screenshot("Incoming");
///     }
class RaceJourney : public SignedInJourney {
protected:
    static constexpr sim::PlayerSlot PLAYER = sim::PlayerSlot::FromIndex(0);
    static constexpr sim::PlayerSlot OPPONENT = sim::PlayerSlot::FromIndex(1);
    using Order = sim::DebugHelperCommand::DebugCommandType;

    /// Up to the first frame with both racers. It starts the client unless that is running.
    void EnterRace(const RaceChoices& choices = {});
    /// The same, and on past the intro and the countdown.
    void StartRace(const RaceChoices& choices = {});
    void SkipIntro();
    void WaitForState(sim::EGameplayState state);

    /// These pass a tenth of a second in each frame, which takes a sixth of the work of `driver.Wait`.
    void FastForward(double seconds);
    void FastForwardUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 300);

    /// Ends the race within a few seconds of game time.
    void FinishRace(sim::PlayerSlot winner);
    /// Moves a racer within its lap, in track units.
    static void Place(sim::PlayerSlot racer, sim::Fixed position, int lane);

    // Each of these takes the frame in which the simulation obeys.

    void Send(sim::PlayerSlot racer, const sim::SimCommand& command);
    void Debug(Order order, int value = 0);
    /// Fills the pulses first. Throws unless the card is in the racer's hand.
    void PlayCard(sim::PlayerSlot racer, std::string_view cardId);
    /// Takes as many frames as the lane changes need.
    void SteerTo(sim::PlayerSlot racer, int lane);

    static sim::SimGame& Game() { return *SimRunner::DefaultGame(); }
    /// A local race has no peer and no rollback, so a test may arrange its frame between two ticks.
    static sim::SimFrame& Frame() { return const_cast<sim::SimFrame&>(Game().Verified()); }
    static sim::EGameplayState State() { return Frame().Singleton<sim::GameplayState>().state; }
    static sim::Bot& Racer(sim::PlayerSlot racer);
    static int LaneOf(sim::PlayerSlot racer);

    /// Only the part before the race: signed in, with a tournament running in the selected arena.
    void EnterArena(const std::string& arenaId = "arena_01");
    /// Only the scene, whose game starts in the next frame.
    void ActivateRaceScene(const ShippedTrack& track);

    /// For the test's own subscriptions.
    Tracked listener;
};

}  // namespace tandor::test
