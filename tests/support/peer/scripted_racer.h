#pragma once

#include <functional>
#include <string>

#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/sim/values/handles.h"
#include "tests/support/driver.h"
#include "tests/support/peer/race_report.h"

namespace tandor::sim {
class SimGame;
}

namespace tandor::test {

/// Plays the client running in this process through a relay match as a player would, by taps and keys: it signs in,
/// enters an arena's multiplayer mode, searches, steers and plays its cards, and notes in `report` what it sees.
///
///     ScriptedRacer racer{driver};
///     racer.SignIn("local-2");
///     racer.EnterTheArena("arena_02");
///     racer.Search();
///     racer.WaitForTheStart(180);
///     racer.RaceToTheEnd(400);
class ScriptedRacer {
public:
    explicit ScriptedRacer(Driver& driver);

    /// Taps through the login screen as that local account, up to the lobby.
    void SignIn(const std::string& localAccount);
    /// Reads the arena's running tournament, selects its multiplayer mode and waits for the regions' pings.
    void EnterTheArena(const std::string& arenaId);
    /// Opens the search for a match.
    void Search();

    /// Up to the end of the countdown.
    void WaitForTheStart(double seconds);
    /// Races on for this long, or until the race ends.
    void Race(double seconds);
    /// Races until the race has ended and the results show.
    void RaceToTheEnd(double seconds);
    /// Races on, in a race that nobody will end, until the client has left the race for the menu.
    void RaceUntilTheMenu(double seconds);
    static bool InTheMenu();

    /// Cuts the link with `cut`, races on for as long as `waitSeconds`, and then for 20 s of race time after the
    /// moment of the cut, and notes whether the slot, the hand and the controls came back.
    void RideOutACut(const std::function<void()>& cut, double waitSeconds);

    /// Follows the screens and the race for one frame, and plays when the script has something to do.
    void Step(bool plays = true);

    RaceReport report;

    /// The game of this client, and a racer's lane in its verified frame.
    static sim::SimGame* Game();
    static int LaneOf(sim::PlayerSlot racer);

private:
    /// Steps, playing or not, until `done` holds, for at most `seconds`.
    void StepUntil(const std::function<bool()>& done, const std::string& what, double seconds, bool plays = true);

    static bool Racing();
    sim::PlayerSlot Own() const;

    void WatchTheVersusScreen();
    void WatchTheRace();
    void Play();
    bool PlayACard();
    void Steer();

    Driver& _driver;
    Tracked _listener;
    LogListener _exceptions;
    bool _started = false;
    double _nextMove = 0;
    int _moves = 0;
    sim::SimGame* _game = nullptr;
    int _rollbacksBefore = 0;
    int _lastTick = 0;
    double _stallSeconds = 0;
    /// When the verified frame last moved on, on the machine's clock.
    double _movedAt = 0;
};

/// Presses the key towards the middle, then now and then again, until the racer of this client's game leaves its lane
/// or `seconds` have passed, and says whether it left. `eachFrame` runs before each frame.
bool SteerOutOfItsLane(Driver& driver, sim::PlayerSlot racer, double seconds,
                       const std::function<void()>& eachFrame = {});

}  // namespace tandor::test
