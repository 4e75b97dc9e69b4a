#include <sstream>

#include "client/race/running/sim_runner.h"
#include "tests/journeys/race/ghost_journey.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class GhostRace : public GhostJourney {};

TEST_F(GhostRace, TheGhostRacesALonePlayerOverTheRelayAndQuitsWhenTheRaceIsOver) {
    const SandboxPlayer player = EnterTheArena();
    const auto pid = SendInTheGhost();
    ASSERT_TRUE(pid);

    driver.WaitUntil([] { return SimRunner::Default() != nullptr; }, "the race", 120);
    driver.WaitUntil([&] { return launcher.Running() == 0; }, "the ghost to quit", 600);

    const std::string ghostLog = GhostLog();
    EXPECT_EQ(log.Count(Format("Process {0} ended with status 0", *pid)), 1) << ghostLog;
    EXPECT_THAT(ghostLog, HasSubstr("[GameManagerGhostAI] The race has ended."));
    EXPECT_THAT(ghostLog, Not(HasSubstr(sandbox.Setting("GhostApiKey"))));
    // It has no window, and what it would draw needs nothing that it lacks. Only a spectator has a spectate
    // service, and the HUD of one who races says that there is none.
    std::string missing, line;
    for (std::istringstream lines(ghostLog); std::getline(lines, line);) {
        if (line.find("No service of type") != std::string::npos && line.find("[SpectateService]") == std::string::npos)
            missing += line;
    }
    EXPECT_EQ(missing, "");
    EXPECT_THAT(ghostLog, Not(HasSubstr("There no item in SpriteDatabase")));
    const std::vector<SandboxRace> races = sandbox.Races(player.id);
    ASSERT_FALSE(races.empty());
    EXPECT_EQ(races.back().status, "finished");
    EXPECT_THAT(races.back().result, testing::AnyOf("won", "lost"));
}

}  // namespace
}  // namespace tandor::test
