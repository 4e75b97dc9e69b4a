#pragma once

#include <optional>
#include <string>

#include "platform/base/files.h"
#include "sandbox/ghosts/ghost_launcher.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"

namespace tandor::test {

/// A lone player in an arena with ghosts, against the real ghost program over the sandbox's relay. Both live in real
/// time, so these journeys do too.
class GhostJourney : public Journey {
protected:
    static constexpr const char* ARENA = "arena_02";
    static constexpr const char* GHOST = "ghost-0";

    GhostJourney() { driver.realTime = true; }

    /// Signs in, enters the arena's tournament and its multiplayer mode, and waits for the regions' pings.
    SandboxPlayer EnterTheArena();

    /// Starts the ghost and the player's search for a match. None if the ghost could not be started.
    std::optional<pid_t> SendInTheGhost();

    std::string GhostLog() const { return ReadFile(ghostStorage + "/" + GHOST + "/ghost.log").value_or(""); }

    Tracked listener;
    const std::string ghostStorage = ScratchFolder() + "/ghosts";
    sandbox::GhostLauncher launcher{
        {.program = TANDOR_GHOST, .storageFolder = ghostStorage, .environmentFile = sandbox.EnvironmentFile()}};
};

}  // namespace tandor::test
