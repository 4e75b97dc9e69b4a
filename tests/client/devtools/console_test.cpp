/*
 * Tests the debug console from its parts up to the whole window. The first group works on a log of
 * its own, its filters and the text helpers. The second changes commands and settings and reads
 * the effect back from the preferences, the shared settings and the notices. The last builds the
 * console's layout and taps through it with a driver. Settings, notices, hooks, the shared log and
 * the user's role are reached through static accessors, so a test changes them in place and some
 * tests put them back at their end.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "client/devtools/console/app_setting_command.h"
#include "client/devtools/console/console_log.h"
#include "client/devtools/console/debug_console.h"
#include "client/devtools/console/debug_system_demo_tests.h"
#include "client/devtools/console/debug_system_initialized_on_load.h"
#include "client/devtools/console/frame_rate_text.h"
#include "client/devtools/console/safe_area_fitter.h"
#include "client/kit/kit.h"
#include "platform/base/files.h"
#include "platform/base/time.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/ui/stage.h"
#include "platform/engine/window/window.h"
#include "tests/support/client_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/opened_links.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ConsoleEntries = EngineTest;

// Keeps the order of the entries, so comparing the result also checks the order in which they are
// listed. The count of a collapsed entry is lost here and has to be checked on the entry itself.
std::vector<std::string> Messages(const std::vector<ConsoleEntry>& entries) {
    std::vector<std::string> messages;
    for (const ConsoleEntry& entry : entries) messages.push_back(entry.message);
    return messages;
}

// Builds six entries that the tests address by position. The first and the fourth are equal, for
// collapsing; the second names a channel without brackets, so it has none; the last belongs to two
// channels. An entry added or moved here changes the expected lists below.
std::unique_ptr<ConsoleLog> SampleLog() {
    DebugSystemSetting settings;
    settings.Init();
    auto log = std::make_unique<ConsoleLog>(settings.channelRegex, settings.timeFormat);
    log->Add(ConsoleLevel::Log, "[Network] connected");
    log->Add(ConsoleLevel::Warning, "Network: slow reply");
    log->Add(ConsoleLevel::Error, "[Player] lost a life");
    log->Add(ConsoleLevel::Log, "[Network] connected");
    log->Add(ConsoleLevel::Log, "Race Started");
    log->Add(ConsoleLevel::Log, "[Player, Network] joined");
    return log;
}

TEST_F(ConsoleEntries, SplitsTheChannelTagOffTheStartOfAMessage) {
    DebugSystemSetting settings;
    settings.Init();
    // The group takes as little as it can, so the channel ends at the first closing bracket, and
    // one blank after it is dropped: "[Network] connected" splits into Network and connected.
    EXPECT_EQ(settings.channelRegex, "^\\[(.*?)\\] ?");
    EXPECT_EQ(settings.fullChannelFormat, "[{0}] {1}");

    const auto owned = SampleLog();
    const ConsoleLog& log = *owned;
    EXPECT_EQ(log.Entries()[0].channel, "Network");
    EXPECT_EQ(log.Entries()[0].message, "connected");
    EXPECT_EQ(log.Entries()[1].channel, "");
    EXPECT_EQ(log.Entries()[1].message, "Network: slow reply");
    // Network occurs in three entries but is listed once, and the entries without a tag add no
    // empty name.
    EXPECT_THAT(log.Channels(), ElementsAre("Network", "Player"));
    EXPECT_THAT(log.Entries()[5].channels, ElementsAre("Player", "Network"));
}

TEST_F(ConsoleEntries, FiltersByLevelChannelAndTextAndCollapsesRepeats) {
    const auto owned = SampleLog();
    const ConsoleLog& log = *owned;
    // Fields that a case leaves out keep their defaults: every level is shown, repeats stay apart,
    // and the search is a pattern that ignores case. A channel also finds entries that name it
    // second, which is why Network lists joined. With regex off the text is taken literally, so
    // the unclosed bracket in "^(lost" is no error and just finds nothing.
    const struct {
        ConsoleFilter filter;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {"connected", "Network: slow reply", "lost a life", "connected", "Race Started", "joined"}},
        {{.showLog = false}, {"Network: slow reply", "lost a life"}},
        {{.showWarning = false, .showError = false}, {"connected", "connected", "Race Started", "joined"}},
        {{.collapse = true}, {"connected", "Network: slow reply", "lost a life", "Race Started", "joined"}},
        {{.channel = "Network"}, {"connected", "connected", "joined"}},
        {{.search = "RACE"}, {"Race Started"}},
        {{.search = "RACE", .ignoreCase = false}, {}},
        {{.search = "^(lost|Race)"}, {"lost a life", "Race Started"}},
        {{.search = "^(lost", .regex = false}, {}},
        {{.search = "a l", .regex = false}, {"lost a life"}},
    };
    for (const auto& [filter, shown] : cases) {
        EXPECT_EQ(Messages(log.Filtered(filter)), shown) << "searching for " << filter.search;
    }
    // The later repeat is counted on the first entry, which keeps its place at the front of the
    // list.
    EXPECT_EQ(log.Filtered({.collapse = true})[0].count, 2);
}

TEST_F(ConsoleEntries, AMalformedPatternFiltersNothingAndSaysWhy) {
    const auto owned = SampleLog();
    const ConsoleLog& log = *owned;
    std::string error;
    // A pattern that can't be read leaves the list whole instead of emptying it, and the reason
    // goes into the string passed as second argument. The calls above leave that argument out.
    const auto shown = log.Filtered({.search = "(unclosed[", .regex = true}, &error);
    EXPECT_EQ(shown.size(), log.Entries().size());
    EXPECT_THAT(error, HasSubstr("no valid pattern"));

    // The string is emptied by hand, so the check below shows that a valid search writes no error,
    // not that it removes an old one.
    error.clear();
    log.Filtered({.search = "fine"}, &error);
    EXPECT_THAT(error, IsEmpty());
}

TEST_F(ConsoleEntries, FormatsTimesAndNamesTheLogFile) {
    // Hours run on a twelve hour clock without a mark for the half of the day, so 14 becomes 02
    // and midnight becomes 12. Two digits are kept of the milliseconds: 370 gives 37.
    EXPECT_EQ(FormatTime("[hh:mm:ss.ff]  ", 3, 3, 14, 5, 9, 370), "[02:05:09.37]  ");
    EXPECT_EQ(FormatTime("[hh:mm:ss.ff]", 3, 3, 0, 0, 0, 0), "[12:00:00.00]");
    // The file name keeps the 24 hour clock, so 14 stays 14, and it joins the time with dashes, as
    // Windows allows no colon in a file name.
    EXPECT_EQ(DebugSystemInitializedOnLoad::LogFileName(
                  "P", "1.2.0", "45",
                  {.year = 2026, .month = 3, .day = 3, .hour = 14, .minute = 5, .second = 9, .millisecond = 370}),
              "P_1.2.0(45)_March-03_14-05-09-37.log");
}

TEST_F(ConsoleEntries, MailsTheLogThroughAnEscapedLink) {
    // A plus in a mailto link stands for itself and not for a blank, so a blank has to become %20
    // and a real plus %2B.
    EXPECT_EQ(DebugSystemInitializedOnLoad::EscapeUrl("a b+c&d"), "a%20b%2Bc%26d");
    EXPECT_EQ(DebugSystemInitializedOnLoad::EscapeUrl("line\nnext"), "line%0Anext");

    // This has to exist before the link is opened, as the link is read from it afterwards.
    const OpenedLinks opened;
    DebugSystemInitializedOnLoad::ShareLogToEmailClient("it broke\n& \"then\"");
    ASSERT_EQ(opened.links.size(), 1u);
    EXPECT_THAT(opened.links[0], testing::StartsWith("mailto:?to="));
    // The log's own ampersand must be escaped, or the mail program would take what follows it for
    // another field and cut the body short.
    EXPECT_THAT(opened.links[0], testing::EndsWith("&body=it%20broke%0A%26%20%22then%22"));
}

TEST_F(ConsoleEntries, ColoursTheFrameRateAndThePing) {
    // The values lie on both sides of each limit. The rate is red below 30, yellow from 30 to 49
    // and green from 50, while the ping is green up to 100, yellow up to 200 and red above, so a
    // high number is good for one and bad for the other.
    const struct {
        int value;
        std::string rate, ping;
    } cases[] = {{29, "FF0000", "00FF00"},  {30, "FFEB04", "00FF00"},  {49, "FFEB04", "00FF00"},
                 {50, "00FF00", "00FF00"},  {100, "00FF00", "00FF00"}, {101, "00FF00", "FFEB04"},
                 {200, "00FF00", "FFEB04"}, {201, "00FF00", "FF0000"}};
    for (const auto& [value, rate, ping] : cases) {
        EXPECT_EQ(FrameRateText::RateColor(value), rate) << value;
        EXPECT_EQ(FrameRateText::PingColor(value), ping) << value;
    }
    // The ping is written at half the size of the rate, so 28 gives 14. With no ping known, as in
    // the next check, its whole part is left out, blank and brackets included.
    EXPECT_EQ(FrameRateText::Text(60, 120, 28),
              "<color=#00FF00>60</color><color=#FFEB04><size=14> (120 ms)</size></color>");
    EXPECT_EQ(FrameRateText::Text(12, std::nullopt, 28), "<color=#FF0000>12</color>");
}

/// A command of a test, with one variable of each kind.
enum class Mood { Calm, Wild };
// Makes the enumerators' names available at run time, which turning a value into text and back
// depends on. A new enumerator has to be listed here as well.
BOOST_DESCRIBE_ENUM(Mood, Calm, Wild)

struct SampleCommand final : DebugCommand {
    // The order of the Add calls sets the numbers that Change takes: 0 is speed, 1 is loud and 2
    // is mood. All three handlers count into changes, so a test can tell how many of them ran.
    SampleCommand() {
        name = "Sample";
        AddSlider("speed", speed, 0, 10, [this] { ++changes; });
        AddCheckBox("loud", loud, [this] { ++changes; });
        AddEnum("mood", mood, [this] {
            // Counted before the throw, so a handler that fails is counted too.
            ++changes;
            if (mood == Mood::Wild) throw std::runtime_error("too wild");
        });
    }
    // This name and the field's name, joined by an underscore, form the key under which a value is
    // stored. Changing either would leave stored values unread.
    std::string FullClassName() const override { return "tandor::test::SampleCommand"; }
    float speed = 1;
    bool loud = false;
    Mood mood = Mood::Calm;
    int changes = 0;
};

using ConsoleCommands = ClientTest;

TEST_F(ConsoleCommands, StoreEveryChangeAndApplyItWhenMadeAgain) {
    {
        // The command goes at the end of this block, so the second one below can know the values
        // only from the preferences.
        SampleCommand command;
        EXPECT_TRUE(command.Change(0, "2.5"));
        EXPECT_TRUE(command.Change(1, "True"));
        // Text that is no number is refused, and both the variable and the stored value keep the
        // earlier 2.5.
        EXPECT_FALSE(command.Change(0, "fast"));
        EXPECT_EQ(command.speed, 2.5f);
    }
    EXPECT_EQ(Preferences::GetString("tandor::test::SampleCommand_speed"), "2.5");
    EXPECT_EQ(Preferences::GetString("tandor::test::SampleCommand_loud"), "True");

    SampleCommand again;
    again.LoadStoredValues();
    EXPECT_EQ(again.speed, 2.5f);
    EXPECT_TRUE(again.loud);
    // Handlers run for speed and loud. Nothing was stored for mood, so its handler stays silent.
    EXPECT_EQ(again.changes, 2);
}

TEST_F(ConsoleCommands, AStoredValueThatNoLongerFitsFallsBackAndStillRunsItsHandler) {
    Preferences::SetString("tandor::test::SampleCommand_mood", "Sleepy");
    Preferences::SetString("tandor::test::SampleCommand_speed", "quick");
    SampleCommand command;
    // Wild differs from the default, so finding Calm afterwards shows that the fallback really set
    // the value and did not just leave it alone.
    command.mood = Mood::Wild;
    command.LoadStoredValues();
    EXPECT_EQ(command.mood, Mood::Calm);
    EXPECT_EQ(command.speed, 1);
    // The handlers of mood and speed ran although neither stored text could be used; loud had
    // nothing stored.
    EXPECT_EQ(command.changes, 2);
    EXPECT_EQ(log.Count("The enum value [Sleepy] is not exist anymore, set it to default (0)"), 1);

    // A handler that fails is reported, and the change is still kept.
    AllowLoggedException("too wild");
    // The change counts as made and is stored even though its handler throws.
    EXPECT_TRUE(command.Change(2, "Wild"));
    EXPECT_EQ(Preferences::GetString("tandor::test::SampleCommand_mood"), "Wild");
}

TEST_F(ConsoleCommands, TheSettingsCommandChangesTheTimeScaleAndTheWindow) {
    AppSettingCommand command;
    EXPECT_EQ(command.variables.size(), 8u);
    // Variables are addressed by number, here and in the tests below, so inserting one before
    // another shifts the numbers they use.
    EXPECT_EQ(command.variables.at(4).field, "timeScale");
    EXPECT_EQ(command.variables.at(4).options.size(), 9u);
    EXPECT_TRUE(command.Change(4, "2.5"));
    EXPECT_EQ(Time::Scale(), 2.5f);
    EXPECT_TRUE(command.Change(0, "0.5"));
    EXPECT_EQ(DebugSystemSetting::Get().windowWidth, 0.5f);
    // The key is spelled out in full, so a change to the stored name shows up here before it makes
    // earlier values unreachable.
    EXPECT_EQ(Preferences::GetString("Stonewake.DebugSystem.Commands.AppSettingCommand_timeScale"), "2.5");
}

TEST_F(ConsoleCommands, EachSwitchStartsFromTheSettingsAndTellsTheConsoleWhenItIsChanged) {
    DebugSystemSetting& settings = DebugSystemSetting::Get();
    settings.showFPS = true;
    settings.showTimestamp = false;
    settings.showLogChannel = true;
    settings.windowPosX = 0.25f;
    AppSettingCommand command;
    // The settings are given their values before this call, because it copies them into the
    // command.
    command.InitDefaultVariableValue();
    EXPECT_TRUE(command.showFPS);
    EXPECT_FALSE(command.showTimestamp);
    EXPECT_TRUE(command.showChannel);
    EXPECT_EQ(command.windowPosX, 0.25f);

    DebugConsole::Notices& notices = DebugConsole::TheNotices();
    // Each row ties a variable's number to the setting it writes and to the event it must raise.
    // The numbers follow the order of the command's variables.
    const std::tuple<std::size_t, bool DebugSystemSetting::*, Event<>*> switches[] = {
        {5, &DebugSystemSetting::showFPS, &notices.frameRateVisibility},
        {6, &DebugSystemSetting::showTimestamp, &notices.timestampVisibility},
        {7, &DebugSystemSetting::showLogChannel, &notices.channelVisibility},
    };
    for (const auto& [index, setting, notice] : switches) {
        SCOPED_TRACE(command.variables.at(index).field);
        int told = 0;
        // Declared after the counter, so it is destroyed before it, in each round of the loop.
        const Tracked listener;
        notice->Subscribe(listener, [&] { ++told; });
        // The old value is read first and its opposite asked for, so the switch really changes,
        // whatever state it starts in.
        const bool was = settings.*setting;
        EXPECT_TRUE(command.Change(index, was ? "False" : "True"));
        EXPECT_EQ(settings.*setting, !was);
        EXPECT_EQ(told, 1);
    }
}

TEST_F(ConsoleCommands, AProductionBuildHasNoConsoleUnlessItsSettingsAskForOne) {
    EXPECT_TRUE(DebugSystemInitializedOnLoad::ConsoleStarts());
    ReplaceAsset("settings/build_env.txt", "PROD");
    EXPECT_FALSE(DebugSystemInitializedOnLoad::ConsoleStarts());
    DebugSystemSetting::Get().startInProduction = true;
    EXPECT_TRUE(DebugSystemInitializedOnLoad::ConsoleStarts());
    // The production exception is taken back and the environment set to DEV, so the last refusal
    // can come only from autoStartup.
    DebugSystemSetting::Get().startInProduction = false;
    DebugSystemSetting::Get().autoStartup = false;
    ReplaceAsset("settings/build_env.txt", "DEV");
    EXPECT_FALSE(DebugSystemInitializedOnLoad::ConsoleStarts());
}

TEST_F(ConsoleCommands, TheSafeAreaIsAppliedOnlyWhenItChanges) {
    const auto panel = ui::AddBox(Object::Create("Panel"));
    const auto fitter = panel.With<SafeAreaFitter>();
    fitter->panel = panel;
    // The area is given as position and size, and the anchors are its corners as shares of the
    // screen: left 100 of 1200, and right 100 + 1000 = 1100 of 1200.
    fitter->Apply({100, 50, 1000, 600}, {1200, 700});
    EXPECT_EQ(panel->anchorMin, Vec2(100.f / 1200, 50.f / 700));
    EXPECT_EQ(panel->anchorMax, Vec2(1100.f / 1200, 650.f / 700));

    // Moving the anchor by hand makes a second application visible. As the area is the same as
    // before, the fitter must leave the moved anchor alone.
    panel->anchorMin = {0, 0};
    fitter->Apply({100, 50, 1000, 600}, {1200, 700});
    EXPECT_EQ(panel->anchorMin, Vec2(0, 0));
}

TEST_F(ConsoleCommands, ThePanelGrowsByItsEdgesInsetAtEachChangeOfTheSafeArea) {
    using enum SafeAreaFitter::SafeAnchor;
    // 100 pixels hidden on the left, 50 on the right, 30 at the bottom and 70 at the top, of 1200 by 700.
    const SafeAreaFitter::Area area{100, 30, 1050, 600};
    // The hidden edges follow from the area: 1200 - (100 + 1050) = 50 on the right and 700 - (30 +
    // 600) = 70 at the top.
    const Vec2 screen{1200, 700};
    const Vec2 reference = ui::Stage::REFERENCE_SIZE;
    // Pixels become stage units by the reference size, so 70 hidden of 700 add a tenth of the
    // reference height. The panel grows along the axis of its edge and keeps its other measure.
    const struct {
        SafeAreaFitter::SafeAnchor anchor;
        Vec2 growth;
    } edges[] = {{Top, {0, reference.y * 70 / 700}},
                 {Bot, {0, reference.y * 30 / 700}},
                 {Left, {reference.x * 100 / 1200, 0}},
                 {Right, {reference.x * 50 / 1200, 0}}};
    const auto expectSize = [](Vec2 size, Vec2 expected, SafeAreaFitter::SafeAnchor edge) {
        EXPECT_NEAR(size.x, expected.x, 0.001f) << static_cast<int>(edge);
        EXPECT_NEAR(size.y, expected.y, 0.001f) << static_cast<int>(edge);
    };
    for (const auto& [anchor, growth] : edges) {
        const auto panel = ui::AddBox(Object::Create("Panel")).Size(200, 100);
        const auto fitter = panel.With<SafeAreaFitter>();
        fitter->changeType = SafeAreaFitter::ChangeType::Size;
        fitter->anchor = anchor;
        fitter->panel = panel;
        // A copy, because Apply changes the panel itself. In this mode the size changes and the
        // anchors must not.
        const ui::Placement placed = *panel;

        fitter->Apply(area, screen);
        expectSize(panel->Size(), Vec2(200, 100) + growth, anchor);
        EXPECT_EQ(panel->anchorMin, placed.anchorMin);
        EXPECT_EQ(panel->anchorMax, placed.anchorMax);
        fitter->Apply(area, screen);
        expectSize(panel->Size(), Vec2(200, 100) + growth, anchor);
        // The full screen hides nothing and so adds nothing, but it does not take the earlier
        // growth back either. Returning to the first area is a change again and adds the growth a
        // second time.
        fitter->Apply({0, 0, 1200, 700}, screen);
        fitter->Apply(area, screen);
        expectSize(panel->Size(), Vec2(200, 100) + growth * 2.f, anchor);
    }
}

TEST_F(ConsoleCommands, TheSettingsAssetSetsTheSeparatorAndTheRowColours) {
    ReplaceAsset("settings/DebugSettings.json", R"({"channelSeparator": "·", "oddCellColor": [1, 0, 0, 1],
        "evenCellColor": [0, 0, 1, 0.5], "showFPS": false})");
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    // The separator is a single UTF-16 unit, which is why the emoji among the unfit values below
    // is refused: it needs two.
    EXPECT_EQ(settings.channelSeparator, u'·');
    EXPECT_EQ(settings.GetCellColor(1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(settings.GetCellColor(2), (Color{0, 0, 1, 0.5f}));
    EXPECT_FALSE(settings.showFPS);
    // The tag is split at the separator from the asset, so the shared log follows these settings
    // and not a fixed comma.
    DebugConsole::SharedLog().Add(ConsoleLevel::Log, "[Player·Network] joined");
    EXPECT_THAT(DebugConsole::SharedLog().Entries().back().channels, ElementsAre("Player", "Network"));

    // Refused are separators of two characters, of none and of two units, a colour with three
    // numbers instead of four, and a colour given as text. Each is an error and not a silent
    // return to the default.
    for (const char* unfit :
         {R"({"channelSeparator": ",;"})", R"({"channelSeparator": ""})", R"({"channelSeparator": "\ud83d\ude00"})",
          R"({"oddCellColor": [1, 0, 0]})", R"({"evenCellColor": "red"})"}) {
        // A new object for each case, so nothing read from an earlier one can carry over.
        DebugSystemSetting read;
        EXPECT_THROW(read.ReadAsset(Json::Parse(unfit)), JsonError) << unfit;
    }
}

/// The console on its own, without the game's start.
class Console : public UiTest {
protected:
    Console() {
        // Both hooks write into one list. The prefix "one: " on the second tells a single shared
        // entry from the whole log.
        DebugConsole::TheHooks().shareAllLogs.push_back([this](const std::string& logs) { shared.push_back(logs); });
        DebugConsole::TheHooks().shareLog.push_back(
            [this](const std::string& log) { shared.push_back("one: " + log); });
        Object::Create("DebugLogConsole", [this](Object& root) {
            console = root.Add<DebugConsole>();
            BuildLayout(*console);
        });
        // One frame passes here, so the tests find a console that has already been through its
        // first step.
        driver.Step();
    }
    Ref<DebugConsole> console;
    std::vector<std::string> shared;
};

TEST_F(Console, AUserSeesTheBugReportAndADeveloperTheLogList) {
    // The role is set before the button is tapped, and below the console is closed before the role
    // changes, so each opening picks its view by the new role.
    UserRoles::Role() = DebugUserRole::User;
    driver.Tap("DebugLogButton");
    EXPECT_TRUE(driver.Find("BugReportView"));
    EXPECT_FALSE(driver.Find("LogView"));
    driver.Tap("CloseConsole");
    EXPECT_FALSE(console->IsOpen());

    UserRoles::Role() = DebugUserRole::Developer;
    driver.Tap("DebugLogButton");
    EXPECT_TRUE(driver.Find("LogView"));
    EXPECT_FALSE(driver.Find("BugReportView"));

    driver.Tap("SETTINGS");
    // The settings take the place of the log list instead of covering it, and going back swaps the
    // two again.
    EXPECT_FALSE(driver.Find("LogView"));
    EXPECT_TRUE(driver.Find("SubView"));
    driver.Tap("SubViewBack");
    EXPECT_TRUE(driver.Find("LogView"));
    EXPECT_FALSE(driver.Find("SubView"));
}

TEST_F(Console, TheFrameRateMovesDownOutOfANotchAtTheTop) {
    // Measures anew at each call, so the same function serves for the place before and after the
    // notch.
    const auto top = [this] { return ui::Box::Of(*driver.Find("FrameRate")).Bounds().max.y; };
    const float before = top();
    Window::SetSafeArea({.top = 60});
    driver.Step();
    // The 60 pixels are turned into stage units by the window's height, as the label is placed in
    // those units.
    EXPECT_FLOAT_EQ(before - top(), ui::Stage::REFERENCE_SIZE.y * 60 / static_cast<float>(Window::Height()));
    EXPECT_LE(top(), ui::Stage::Size().y - ui::Stage::FromPixels({0, 60}).y);
    // The window's area is set through a static call, so it is put back here for whatever runs
    // next. The checks above don't end the test when they fail, so this line is still reached.
    Window::SetSafeArea({});
}

TEST_F(Console, TheWindowTakesItsShareOfTheScreenAtItsPlace) {
    // Kept as a copy, because the changes below write into the shared settings, which are restored
    // from it at the end.
    const DebugSystemSetting before = DebugSystemSetting::Get();
    AppSettingCommand command;
    const std::pair<int, const char*> changes[] = {{0, "0.5"}, {1, "0.5"}, {2, "1"}, {3, "0.5"}};
    for (const auto& [index, value] : changes) EXPECT_TRUE(command.Change(index, value));
    // The place is a share of the room left over by the size. Half the width leaves 0.5, and a
    // place of 1 takes all of it, so the window spans 0.5 to 1. In height a place of 0.5 takes
    // half of the 0.5 left, so it spans 0.25 to 0.75.
    EXPECT_EQ(console->window->anchorMin, Vec2(0.5f, 0.25f));
    EXPECT_EQ(console->window->anchorMax, Vec2(1, 0.75f));
    DebugSystemSetting::Get() = before;
}

TEST_F(Console, SharesTheLogFilesOnceThereAreSome) {
    std::vector<std::string> files;
    DebugConsole::TheHooks().shareFiles.push_back([&](const std::vector<std::string>& paths) { files = paths; });
    const std::string folder = testing::TempDir() + "console-logs";
    std::filesystem::create_directories(folder);
    DebugConsole::TheHooks().logFolder = folder;
    // The folder exists but is empty, so there is nothing to hand to the hook yet.
    console->ShareLogFiles();
    EXPECT_TRUE(files.empty());

    WriteFileAtomically(folder + "/a.log", "entry");
    console->ShareLogFiles();
    // The folder can go before the check, which compares paths and no longer needs the files.
    std::filesystem::remove_all(folder);
    EXPECT_THAT(files, testing::ElementsAre(folder + "/a.log"));
}

TEST_F(Console, TheDemoPanelChangesTheRoleAndWritesChannelledEntries) {
    const auto label = kit::Text(canvas, "");
    const auto demo = canvas.With<DebugSystemDemoTests>();
    demo->labelRole = label;
    demo->ChangeRole(0);
    EXPECT_EQ(label->Text(), "Your role : User");
    EXPECT_EQ(UserRoles::Role(), DebugUserRole::User);

    demo->LogRandomChannel_100();
    driver.Step();
    // The exact count also shows that the change of role above added no entry of its own.
    EXPECT_EQ(console->Logs().Entries().size(), 100u);
    for (const ConsoleEntry& entry : console->Logs().Entries()) {
        EXPECT_THAT((std::vector<std::string>{"Player", "Network", "Inventory"}), testing::Contains(entry.channel));
        // The number is drawn at random, so the message is matched by its form.
        EXPECT_THAT(entry.message, testing::MatchesRegex("Hello world [0-9]+!"));
    }
}

TEST_F(Console, ListsTheLogAndSharesWhatItShows) {
    Log::Info("[Network] connected");
    Log::Warning("Disk nearly full");
    driver.Tap("DebugLogButton");
    driver.Step();
    EXPECT_EQ(console->Shown().size(), 2u);

    driver.Tap("Warning");
    driver.Step();
    EXPECT_EQ(console->Shown().size(), 1u);
    // The default passed here is 1, so a 0 can only come from the preferences: the tap stored the
    // filter as off.
    EXPECT_EQ(Preferences::GetInt("DebugSystem.LogFilter_Warning", 1), 0);

    // The unclosed bracket makes the pattern invalid while it is being typed. The notice tells of
    // it and must vanish once the search can be read again.
    driver.Fill("Search", "(connected");
    driver.Step();
    EXPECT_THAT(driver.TextOf("Notice"), HasSubstr("no valid pattern"));
    driver.Fill("Search", "conn");
    driver.Step();
    EXPECT_FALSE(driver.Find("Notice"));

    driver.Tap("SHARE ALL");
    ASSERT_EQ(shared.size(), 1u);
    // Sharing puts the channel's tag back in front of the message, although the log keeps the two
    // apart. The warning is missing because its level was switched off and the search does not
    // match it either.
    EXPECT_THAT(shared[0], HasSubstr("[Network] connected"));
    EXPECT_THAT(shared[0], testing::Not(HasSubstr("Disk")));

    // One row is left after filtering, so the front one is the Network entry.
    driver.Tap(*console->rows->LiveRows().front());
    EXPECT_THAT(driver.TextOf("Detail"), HasSubstr("connected"));
    driver.Tap("Detail/SHARE");
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_THAT(shared[1], testing::StartsWith("one: ["));
}

TEST_F(Console, KeepsItsCategoriesFoldedAsTheyWereLeft) {
    driver.Tap("DebugLogButton");
    driver.Tap("SETTINGS");
    EXPECT_TRUE(driver.Find("windowWidth"));
    driver.Tap("Console");
    // The default of 1 stands for unfolded, so reading 0 shows that the fold was stored. The key
    // holds both the view and the category.
    EXPECT_EQ(Preferences::GetInt(DebugConsole::ExpandedKey(DebugConsole::SETTING_VIEW, "Console"), 1), 0);
    EXPECT_FALSE(driver.Find("windowWidth"));
}

}  // namespace
}  // namespace tandor::test
