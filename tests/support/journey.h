#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "client/startup/client.h"
#include "tests/support/driver.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/sandbox/test_sandbox.h"

namespace tandor::test {

/// The real client against the real sandbox, both in this process and on one clock that moves with the frames.
///
///     TEST_F(Journey, ThePlayerOpensTheOptions) {
///         SignIn();
///         driver.TapWhenReady("OPTIONS");
///         Shot("OptionsScreen");
///     }
///
/// It runs headless. With TANDOR_SHOTS naming a folder it draws offscreen and `Shot` saves pictures there, at
/// TANDOR_SHOT_SIZE (such as 2400x1080) if that is set. A request that the sandbox finds malformed fails the test.
class Journey : public testing::Test {
protected:
    Journey();
    ~Journey() override;

    /// Launches the client with `options`, up to the first frame of its start scene.
    void Start();
    void StartToMenu();
    void WaitForMenu();
    bool IsRunning() const { return _client.has_value(); }

    /// Starts the client unless it is running, signs in by taps as the first local account, and waits for the lobby.
    /// A sandbox with no player gets one first, who has a handle. After a restart, `Start` and `WaitForLobby` suffice.
    SandboxPlayer SignIn();
    void WaitForLobby();

    /// Picks the deck on the deck selection: its SELECT shows while the pointer is on its tile.
    void SelectDeck(const std::string& deck);

    /// As when the window is closed. The profile and the sandbox stay for the next `Start`.
    void Quit();

    /// As when the process is killed: nothing more is saved or sent. It also clears the sandbox's faults.
    void Kill();

    /// Lets transitions finish, in every mode so that a journey runs the same with and without pictures, and saves
    /// one under the name of the screen's class.
    void Shot(const std::string& className);

    ManualClock clock;
    TestSandbox sandbox{clock};
    Driver driver{clock};
    LogCapture log;
    ClientOptions options;

    /// What the client has opened in the system's browser.
    std::vector<std::string> openedLinks;

private:
    std::optional<Client> _client;
};

}  // namespace tandor::test
