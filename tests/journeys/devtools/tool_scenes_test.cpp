/*
 * Starts the developer tool scenes in place of the menu and works through what they offer:
 * benchmark readings, stage loading, the racer builder and the debug console. StartScene is the
 * usual way in, while one builder test comes through the signed-in lobby instead. The builder
 * tests compare three places that must agree: the saved list in the preferences, the preferences
 * file on disk, and the player's own racers.
 */
#include "client/startup/tool_scenes.h"

#include "client/content/racers/drivon_constants.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/devtools/console/debug_console.h"
#include "client/devtools/tools/drivon_builder_tool_canvas_manager.h"
#include "client/lobby/racers/player_data_provider.h"
#include "client/startup/menu_assets_loader_manager.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/journey.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;

class DeveloperTools : public Journey {
protected:
    // The options must be complete before this call, because it starts the run with them. A
    // refused scene name makes the assertion leave this helper before Start, but the calling test
    // goes on.
    void StartScene(const std::string& name) {
        ASSERT_FALSE(UseToolScene(name, options));
        Start();
        driver.WaitUntil([&] { return Scenes::IsLoaded(name); }, name);
        EXPECT_FALSE(Scenes::IsLoaded(MenuAssetsLoaderManager::MENU_SCENE));
    }

    Ref<DrivonBuilderToolCanvasManager> Builder() const { return Scenes::Find<DrivonBuilderToolCanvasManager>(); }

    // Waits for two things at once, a racer that exists and a creation that is no longer running,
    // so a half-built racer is not taken for the result.
    void Build(const std::string& button) {
        driver.Tap(button);
        driver.WaitUntil([this] { return Builder()->GeneratedDrivon() && !Builder()->BotBeingCreated(); }, "the racer");
    }

    // A missing or empty preference counts as an empty list, which keeps empty text away from the
    // JSON reader.
    static std::vector<std::string> Saved() {
        const std::string stored = Preferences::GetString(DrivonBuilderToolCanvasManager::PREFERENCE_SAVE_KEY);
        return stored.empty() ? std::vector<std::string>{} : ReadJson<std::vector<std::string>>(stored);
    }

    /// The preferences as the file holds them now, not only as the run has them.
    static std::string PreferencesFile() { return ReadFile(Profile::DataFolder() + "/preferences.json").value_or(""); }
};

TEST_F(DeveloperTools, EachStartsInPlaceOfTheMenuAndRuns) {
    // Kept so that each round begins from the same start scene, whatever the round before left in
    // the options.
    const Template start = options.startScene;
    for (const ToolScene& scene : tandor::ToolScenes()) {
        options.startScene = start;
        StartScene(scene.name);
        driver.Wait(1);
        Shot(scene.name);
        // Ends this run so that the next round can start its own.
        Quit();
    }
}

TEST_F(DeveloperTools, ABenchmarkReadsOutEachFrameTimeOnRequest) {
    StartScene("PolycountBenchmark");
    for (const char* button : {"FPS", "CPU", "GPU"}) driver.Tap(button);
    // A reading whose label is followed by ": -" has no value yet, so after the three taps no text
    // may contain that.
    EXPECT_THAT(driver.Texts(), testing::Not(testing::Contains(HasSubstr(": -"))));
}

TEST_F(DeveloperTools, TheLoaderPutsEachStageInPlaceOfTheLast) {
    StartScene("Loader");
    driver.WaitUntil([] { return Scenes::IsLoaded("Title"); }, "the title stage");
    // The stages are already at hand, so no download is shown on the way.
    bool downloadShown = false;
    driver.Tap("Stage1");
    driver.WaitUntil(
        [&] {
            // The wait polls this condition, and the "or" keeps a canvas seen in one poll from
            // being forgotten in the next. Checking only after the wait would miss a canvas that
            // had come and gone.
            downloadShown = downloadShown || driver.Find("LoaderCanvas");
            return Scenes::IsLoaded("Stage1") && !Scenes::IsLoaded("Title");
        },
        "the first stage alone");
    EXPECT_FALSE(downloadShown);
    driver.Tap("Stage2");
    driver.WaitUntil([] { return Scenes::IsLoaded("Stage2") && !Scenes::IsLoaded("Stage1"); },
                     "the second stage alone");
}

TEST_F(DeveloperTools, TheBuilderSavesARacerOnceAndAddsItBack) {
    SignIn();
    driver.TapWhenReady("RacerButton");
    driver.TapWhenReady("CREATE");
    driver.WaitUntil([] { return Scenes::IsLoaded("DrivonsTestScene"); }, "the racer builder");
    driver.Step();

    // Basic and street racers have only the street trait, and street racers their own materials.
    Builder()->drivonTypeDD->SetValue(2);
    EXPECT_THAT(Builder()->legs->typeDD->Options(), testing::ElementsAre("STREET"));
    EXPECT_EQ(Builder()->legs->materialDD->Options().size(), DrivonConstants::BOT_MATERIALS.size());
    Builder()->drivonTypeDD->SetValue(3);
    EXPECT_THAT(Builder()->legs->typeDD->Options(), testing::ElementsAre("STREET"));
    EXPECT_THAT(Builder()->legs->materialDD->Options(), testing::ElementsAre("OG", "Gold", "Greenphite", "Candy"));

    Builder()->drivonTypeDD->SetValue(1);  // Mecha
    EXPECT_EQ(Builder()->face->typeDD->Options().front(), "GRNT");
    Build("GENERATE");
    EXPECT_THAT(driver.TextOf("DrivonBuilderToolCanvas"), HasSubstr("MaxSpeed Score: "));
    driver.Fill("Name", "Night Owl");
    driver.Tap("SAVE");
    // The second tap saves the same racer again without a new build, and the list must still hold
    // one entry.
    driver.Tap("SAVE");
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_THAT(Saved()[0], HasSubstr("Night Owl"));
    EXPECT_THAT(PreferencesFile(), HasSubstr("Night Owl"));
    EXPECT_EQ(PlayerDataProvider::Get()->selectedDrivon->botData->name, "Night Owl");
    Shot("DrivonBuilderToolCanvasManager");

    // Built again, the same parts are another racer.
    Build("RANDOM");
    driver.Tap("SAVE");
    ASSERT_EQ(Saved().size(), 2u);
    // The name typed for the first racer does not carry over to the new build, which is saved
    // under the default name.
    EXPECT_EQ(PlayerDataProvider::Get()->selectedDrivon->botData->name, DrivonBuilderToolCanvasManager::DEFAULT_NAME);

    // Counted after both saves, so the difference shows what loading alone adds: one racer for
    // each of the two saved entries.
    const std::size_t owned = PlayerDataProvider::Get()->drivonDataList.size();
    driver.Tap("LOAD SAVED");
    EXPECT_EQ(PlayerDataProvider::Get()->drivonDataList.size(), owned + 2);
    EXPECT_EQ(PlayerDataProvider::Get()->selectedDrivon->botData->name, DrivonBuilderToolCanvasManager::DEFAULT_NAME);

    driver.Tap("REMOVE SAVED");
    EXPECT_TRUE(Saved().empty());
    // The key itself has to be gone from the file; an empty list stored under it would fail here.
    EXPECT_THAT(PreferencesFile(), testing::Not(HasSubstr(DrivonBuilderToolCanvasManager::PREFERENCE_SAVE_KEY)));
    driver.Tap("DrivonBuilderToolCanvas/Back");
    driver.WaitUntil([] { return !Scenes::IsLoaded("DrivonsTestScene"); }, "the builder to close");
    WaitForLobby();
}

TEST_F(DeveloperTools, TheBuilderStartedInPlaceOfTheMenuLeavesForTheOrdinaryStart) {
    StartScene("DrivonsTestScene");
    driver.Step();
    driver.Tap("DrivonBuilderToolCanvas/Back");
    WaitForMenu();
    EXPECT_FALSE(Scenes::IsLoaded("DrivonsTestScene"));
    SignIn();
}

TEST_F(DeveloperTools, TheBuilderSkipsASavedRacerThatCannotBeRead) {
    StartScene("DrivonsTestScene");
    // The text is a valid JSON array, but its one element is a string and not a racer. The list
    // can therefore be parsed, and the failure belongs to the entry, which is logged once.
    Preferences::SetString(DrivonBuilderToolCanvasManager::PREFERENCE_SAVE_KEY, R"(["not a racer"])");
    driver.Step();
    driver.Tap("LOAD SAVED");
    EXPECT_EQ(log.Count("A saved racer is left out"), 1);
}

TEST_F(DeveloperTools, TheConsoleOpensOverAToolScene) {
    // Set before StartScene, which starts the run with these options.
    options.debugConsole = true;
    StartScene("DebugConsoleDemo");
    driver.WaitUntil([] { return static_cast<bool>(DebugConsole::Current()); }, "the console");
    driver.Tap("100 CHANNELS");
    driver.Tap("DebugLogButton");
    driver.Step(2);
    // At least 100 and not exactly 100, since the console may also show messages from elsewhere in
    // the run.
    EXPECT_GE(DebugConsole::Current()->Shown().size(), 100u);
    Shot("DebugConsole");
    driver.Tap("SETTINGS");
    Shot("DebugConsole-settings");
    driver.Tap("SubViewBack");
    driver.Tap("CloseConsole");
    driver.Tap("USER");
    driver.Tap("DebugLogButton");
    Shot("BugReportView");
}

}  // namespace
}  // namespace tandor::test
