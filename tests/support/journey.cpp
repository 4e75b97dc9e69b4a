/*
 * Runs a whole client inside a test and lets the test start, steer, stop and kill it. The
 * constructor only fills in the options, and `Start` builds the client from them, so a test can
 * change them in between. The waits step the driver, which moves the one clock that engine and
 * sandbox share.
 */
#include "tests/support/journey.h"

#include <cstdlib>
#include <filesystem>

#include "client/startup/menu_assets_loader_manager.h"
#include "platform/base/random.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/profile.h"

namespace tandor::test {
namespace {

namespace fs = std::filesystem;

constexpr double LONGEST_TRANSITION_SECONDS = 0.4;

void ApplyShotSize(EngineOptions& engine) {
    const char* size = std::getenv("TANDOR_SHOT_SIZE");
    if (!size) return;

    const std::vector<std::string> sides = Split(size, 'x');
    // "2400x1080" gives 2400 and 1080. A side that is no number leaves the engine's default for
    // that side.
    engine.width = ParseInt(sides.front()).value_or(engine.width);
    engine.height = ParseInt(sides.back()).value_or(engine.height);
}

}  // namespace

Journey::Journey() {
    options.engine = {.display = Driver::Display(), .drawsEveryFrame = false, .clock = &clock};
    options.environmentFile = sandbox.EnvironmentFile();
    ApplyShotSize(options.engine);
}

Journey::~Journey() {
    // The client goes first, so that requests it makes while shutting down are checked as well.
    Quit();
    EXPECT_THAT(sandbox.Mistakes(), testing::IsEmpty());
}

void Journey::Start() {
    // A client that is still running is destroyed before the new one is built.
    _client.emplace(options);
    Random::Seed(1);
    SystemBrowser::SetLauncher([this](const std::string& url) {
        openedLinks.push_back(url);
        return true;
    });
    driver.Step();
}

void Journey::StartToMenu() {
    Start();
    WaitForMenu();
}

void Journey::WaitForMenu() {
    driver.WaitUntil([] { return Scenes::IsLoaded(MenuAssetsLoaderManager::MENU_SCENE); }, "the menu scene");
}

SandboxPlayer Journey::SignIn() {
    const SandboxPlayer player = sandbox.Players().empty() ? sandbox.AddPlayer() : sandbox.Players().front();
    if (!_client) Start();
    driver.TapWhenReady("LoginScreen/Google");
    driver.TapWhenReady("local-1");
    WaitForLobby();
    return player;
}

void Journey::WaitForLobby() {
    // The lobby can already be there while the login screen has yet to go, so both are checked.
    driver.WaitUntil([this] { return driver.Find("ChooseGameScreen") && !driver.Find("LoginScreen"); }, "the lobby");
    driver.Wait(LONGEST_TRANSITION_SECONDS);
}

void Journey::SelectDeck(const std::string& deck) {
    driver.WaitUntil([&] { return driver.CanTap("SelectDeckScreen/" + deck); }, "the decks");
    driver.Hover("SelectDeckScreen/" + deck);
    driver.TapWhenReady(deck + "/SELECT");
}

void Journey::Quit() {
    _client.reset();
}

// The client has to be taken down in order, so what it does on its way out is undone.
void Journey::Kill() {
    const fs::path profile = Profile::DataFolder();
    const fs::path asItWas = profile.string() + ".killed";
    // The copy throws if the folder is missing.
    fs::create_directories(profile);
    fs::copy(profile, asItWas, fs::copy_options::recursive);

    sandbox.ClearFaults();
    // Set after the test's own faults are cleared, and before the shutdown starts to send.
    sandbox.Fail("/", Fault::Drop().Always());
    Quit();
    sandbox.ClearFaults();

    // This discards what the shutdown wrote and frees the name for the copy.
    fs::remove_all(profile);
    fs::rename(asItWas, profile);
}

void Journey::Shot(const std::string& className) {
    driver.Wait(LONGEST_TRANSITION_SECONDS);
    driver.Screenshot(className);
}

}  // namespace tandor::test
