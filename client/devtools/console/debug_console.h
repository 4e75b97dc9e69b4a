#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/devtools/console/console_log.h"
#include "client/devtools/console/debug_command.h"
#include "client/devtools/console/debug_system_setting.h"
#include "client/kit/fields.h"
#include "client/kit/lists.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// The in-game debug console: a floating button that opens a window with the log list and its filters, the command
/// tree with its stored variables, the settings, and the app's information. It knows nothing of the game; what it
/// shares, and what the feedback button does, are hooks that the start-up fills.
class DebugConsole : public Component {
public:
    /// The sub-views, by the names that their stored tree state is kept under.
    static constexpr const char* COMMAND_VIEW = "CommandView";
    static constexpr const char* SETTING_VIEW = "SettingView";
    static constexpr const char* INSPECTOR_VIEW = "PersistentData";

    /// What the console calls out to. Each hook is a list of listeners, called in the order of registration.
    struct Hooks {
        std::vector<std::function<void(const std::string&)>> shareLog, shareAllLogs, shareViaMail;
        std::vector<std::function<void(const std::vector<std::string>&)>> shareFiles;
        std::vector<std::function<void()>> giveFeedback;
        std::vector<std::function<float()>> allocatedMemory, reservedMemory, managedMemory;
        std::string appVersionCode, appBundleIdentifier;
        /// Where the console's log files lie, for the files that it offers to share.
        std::string logFolder;
    };
    /// Raised by the settings command.
    struct Notices : Tracked {
        Event<> frameRateVisibility, timestampVisibility, channelVisibility, windowSize;
    };

    static Hooks& TheHooks();
    /// The entries, which are kept from the start, before the console itself is made.
    static ConsoleLog& SharedLog();
    static Notices& TheNotices();
    /// Raises the give-feedback hook, from wherever.
    static void GiveFeedbacks();
    /// The running console, if any.
    static Ref<DebugConsole> Current();

    // The layout's parts.
    Ref<ui::Button> logButton;
    Ref<ui::Box> window;
    Ref<Object> logView, bugReportView, subViewArea;
    Ref<ui::Label> subViewTitle;
    Ref<ui::Box> subViewContent;
    Ref<kit::ListView> logList;
    Ref<ui::RecyclingList> rows;
    Ref<ui::Toggle> logToggle, warningToggle, errorToggle, collapseToggle;
    Ref<ui::Label> logCount, warningCount, errorCount;
    Ref<kit::DropdownList> channelFilter;
    Ref<ui::TextInput> searchInput;
    /// Says what went wrong with the search, and where a shared file went.
    Ref<ui::Label> notice;
    Ref<ui::Label> detail;
    Ref<Object> detailPanel;

    ConsoleLog& Logs() { return SharedLog(); }
    /// The commands of a sub-view, which the console then owns. Their stored values are applied at once.
    void AddCommand(std::string view, std::unique_ptr<DebugCommand> command);
    std::vector<DebugCommand*> Commands(std::string_view view) const;

    bool IsOpen() const;
    void ToggleWindow();
    void PushSubView(std::string view);
    void PopSubView();

    // The log view's controls.
    void SetLevelShown(ConsoleLevel level, bool shown);
    void SetCollapse(bool collapse);
    void SetChannel(int index);
    void SetSearch(const std::string& text);
    void ClearLog();
    void ShareAllLogs();
    void ShareLogViaMail();
    void ShareSelected();
    /// Shows the whole text of a row of the list, for sharing.
    void SelectShown(int index);
    void FillRow(int index, Object& row);
    const std::vector<ConsoleEntry>& Shown() const { return _shown; }
    void OpenCommands() { PushSubView(COMMAND_VIEW); }
    void OpenSettings() { PushSubView(SETTING_VIEW); }
    void OpenInspector() { PushSubView(INSPECTOR_VIEW); }
    void ShareLogFiles();
    void ShowNotice(std::string text);

    /// The text of every entry that the list shows, one a line.
    std::string ShownText() const;

    static std::string ExpandedKey(std::string_view view, std::string_view path);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct ViewCommand {
        std::string view;
        std::unique_ptr<DebugCommand> command;
    };

    void ApplyRoleViews();
    void ApplyWindowSize();
    void RefreshList();
    void BuildSubView();
    void BuildAppInformation();
    /// The command under the headers of its categories, and its variables unless a header is folded.
    void BuildCommandTree(const std::string& view, DebugCommand& command);
    std::string EntryText(const ConsoleEntry& entry) const;

    ConsoleFilter _filter;
    std::vector<ConsoleEntry> _shown;
    std::vector<ViewCommand> _commands;
    std::vector<std::string> _subViews;
    std::string _selected;
    bool _listDirty = true;
};

void BuildLayout(DebugConsole& console);

/// One row of the console's list, which selects its entry when pressed.
class DebugConsoleRow : public ui::Control {
public:
    Ref<DebugConsole> console;
    Ref<ui::Shape> background;
    Ref<ui::Label> text;
    Ref<ui::Label> count;
    int index = 0;

    void OnPointerClick(const ui::PointerEvent&) override {
        if (console) console->SelectShown(index);
    }
};

/// What a user sees in place of the log list: a way to send feedback.
class BugReportView : public Component {
public:
    void OnFeedbacks() { DebugConsole::GiveFeedbacks(); }
};

/// Who sees what in the console; read each time the window or its sub-views change.
struct UserRoles {
    static DebugUserRole& Role();
};

}  // namespace tandor
