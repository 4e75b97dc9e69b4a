/*
 * Runs the debug console's state: the filter, the commands, the stack of sub-views and the sharing
 * of logs. The log, hooks, notices and user role lie in one shared state outside the component, so
 * they can be used before a console exists. Each frame `OnUpdate` turns captured log lines into
 * entries, and `OnLateUpdate` rebuilds the list if anything marked it dirty. The controls
 * therefore only change the filter and set `_listDirty`. `window`, the views and `notice` are used
 * without a null check, so the layout must have filled them first.
 */
#include "client/devtools/console/debug_console.h"

#include <algorithm>

#include "client/devtools/console/app_setting_command.h"
#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/base/utf8.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

struct State {
    DebugConsole::Hooks hooks;
    DebugConsole::Notices notices;
    DebugUserRole role = DebugUserRole::Developer;
    Ref<DebugConsole> current;
    std::unique_ptr<ConsoleLog> log;
};

RunLocal<State> state;

// Indexed by the number of a `ConsoleLevel`, so the order must follow that enumeration. The names
// are also part of the preference keys: renaming one loses the stored choice.
constexpr std::string_view LEVEL_NAMES[] = {"Log", "Warning", "Error"};

std::string FilterKey(std::string_view name) {
    return Format("DebugSystem.LogFilter_{0}", name);
}

template <class... Args>
void RaiseAll(const auto& listeners, const Args&... arguments) {
    // Each listener gets a `Guarded` call of its own instead of one around the whole loop.
    for (const auto& listener : listeners) Guarded([&] { listener(arguments...); });
}

}  // namespace

DebugUserRole& UserRoles::Role() {
    return state->role;
}

DebugConsole::Hooks& DebugConsole::TheHooks() {
    return state->hooks;
}

DebugConsole::Notices& DebugConsole::TheNotices() {
    return state->notices;
}

void DebugConsole::GiveFeedbacks() {
    RaiseAll(state->hooks.giveFeedback);
}

ConsoleLog& DebugConsole::SharedLog() {
    // Made on first use, with the pattern, time format and separator the settings hold at that
    // moment; a later change to them does not reach the existing log.
    if (!state->log) {
        const DebugSystemSetting& settings = DebugSystemSetting::Get();
        std::string separator;
        AppendUtf8(separator, settings.channelSeparator);
        state->log = std::make_unique<ConsoleLog>(settings.channelRegex, settings.timeFormat, std::move(separator));
    }
    return *state->log;
}

Ref<DebugConsole> DebugConsole::Current() {
    return state->current;
}

std::string DebugConsole::ExpandedKey(std::string_view view, std::string_view path) {
    return Format("DebugSystem.{0}.{1}", view, path);
}

void DebugConsole::OnCreate() {
    GetObject().MakePersistent();
    state->current = this;
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    // Only marks the list, so a burst of entries in one frame costs one rebuild.
    Logs().Added.Subscribe(*this, [this](const ConsoleEntry&) { _listDirty = true; });
    // The log outlives the console, so capturing may already be under way from before.
    if (!Logs().IsCapturing()) Logs().StartCapture();

    _filter.showLog = Preferences::GetInt(FilterKey(LEVEL_NAMES[0]), 1) != 0;
    _filter.showWarning = Preferences::GetInt(FilterKey(LEVEL_NAMES[1]), 1) != 0;
    _filter.showError = Preferences::GetInt(FilterKey(LEVEL_NAMES[2]), 1) != 0;
    _filter.collapse = Preferences::GetInt(FilterKey("isCollapse"), 0) != 0;
    _filter.regex = settings.useRegexSearch;
    _filter.ignoreCase = settings.regexIgnoreCase;
    // Set without notice, since these values were just read from the preferences and need not be
    // written back.
    if (logToggle) logToggle->SetOnWithoutNotify(_filter.showLog);
    if (warningToggle) warningToggle->SetOnWithoutNotify(_filter.showWarning);
    if (errorToggle) errorToggle->SetOnWithoutNotify(_filter.showError);
    if (collapseToggle) collapseToggle->SetOnWithoutNotify(_filter.collapse);

    auto settingCommand = std::make_unique<AppSettingCommand>();
    // The defaults must come first, because `AddCommand` applies the stored values over them.
    settingCommand->InitDefaultVariableValue();
    AddCommand(SETTING_VIEW, std::move(settingCommand));

    Notices& notices = TheNotices();
    // These subscriptions come after the stored values were applied, so a notice raised during
    // that is not heard here. The `ApplyWindowSize` at the end and `_listDirty`, which starts out
    // true, make up for it.
    notices.windowSize.Subscribe(*this, [this] { ApplyWindowSize(); });
    notices.timestampVisibility.Subscribe(*this, [this] { _listDirty = true; });
    notices.channelVisibility.Subscribe(*this, [this] { _listDirty = true; });

    if (logButton) logButton->SetActive(settings.useLogButton);
    window->SetActive(false);
    ApplyWindowSize();
}

void DebugConsole::OnDestroy() {
    // A newer console may have taken the place already, and must not be cleared by the old one's
    // end.
    if (state->current.Get() == this) state->current = {};
}

void DebugConsole::OnUpdate() {
    Logs().TakeCaptured();
}

void DebugConsole::OnLateUpdate() {
    // While the window is closed the mark stays set, so the list catches up after opening.
    if (_listDirty && IsOpen()) RefreshList();
}

void DebugConsole::AddCommand(std::string view, std::unique_ptr<DebugCommand> command) {
    command->LoadStoredValues();
    // In order, and after those of the same order that came before.
    const auto at = std::ranges::upper_bound(_commands, command->order, {},
                                             [](const ViewCommand& entry) { return entry.command->order; });
    _commands.insert(at, {std::move(view), std::move(command)});
}

// The console still owns the commands. They come in the order that `AddCommand` keeps.
std::vector<DebugCommand*> DebugConsole::Commands(std::string_view view) const {
    std::vector<DebugCommand*> found;
    for (const ViewCommand& entry : _commands) {
        if (entry.view == view) found.push_back(entry.command.get());
    }
    return found;
}

bool DebugConsole::IsOpen() const {
    return window->GetObject().IsActiveSelf();
}

void DebugConsole::ToggleWindow() {
    window->SetActive(!IsOpen());
    ApplyRoleViews();
    _listDirty = true;
}

void DebugConsole::ApplyRoleViews() {
    const bool developer = UserRoles::Role() == DebugUserRole::Developer;
    // Exactly one of the three areas is active: a sub-view hides both others, and otherwise the
    // role chooses between the log and the feedback view.
    const bool inSubView = !_subViews.empty();
    subViewArea->SetActive(inSubView);
    logView->SetActive(developer && !inSubView);
    bugReportView->SetActive(!developer && !inSubView);
}

void DebugConsole::PushSubView(std::string view) {
    // The stack must change before `ApplyRoleViews`, which reads it to decide what to show.
    _subViews.push_back(std::move(view));
    ApplyRoleViews();
    BuildSubView();
}

void DebugConsole::PopSubView() {
    if (_subViews.empty()) return;
    _subViews.pop_back();
    ApplyRoleViews();
    // With the last sub-view gone its area is hidden, so there is nothing to build.
    if (!_subViews.empty()) BuildSubView();
}

void DebugConsole::ApplyWindowSize() {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    const Vec2 size{std::clamp(settings.windowWidth, 0.f, 1.f), std::clamp(settings.windowHeight, 0.f, 1.f)};
    // The position divides up the space that the window leaves free, so it cannot push the window
    // over an edge. With width 0.8 and position 0.5, the window runs from 0.5 * 0.2 = 0.1 to 0.9;
    // position 1 puts it against the far edge.
    const Vec2 from{std::clamp(settings.windowPosX, 0.f, 1.f) * (1 - size.x),
                    std::clamp(settings.windowPosY, 0.f, 1.f) * (1 - size.y)};
    window->floating = true;
    window->anchorMin = from;
    window->anchorMax = from + size;
}

void DebugConsole::SetLevelShown(ConsoleLevel level, bool shown) {
    bool& flag = level == ConsoleLevel::Log       ? _filter.showLog
                 : level == ConsoleLevel::Warning ? _filter.showWarning
                                                  : _filter.showError;
    flag = shown;
    Preferences::SetInt(FilterKey(LEVEL_NAMES[static_cast<int>(level)]), shown ? 1 : 0);
    _listDirty = true;
}

void DebugConsole::SetCollapse(bool collapse) {
    _filter.collapse = collapse;
    Preferences::SetInt(FilterKey("isCollapse"), collapse ? 1 : 0);
    _listDirty = true;
}

void DebugConsole::SetChannel(int index) {
    const auto& channels = Logs().Channels();
    // Index 0 stands for all channels, so index 1 is the first one seen. An index out of range
    // also gives the empty name, which filters nothing.
    _filter.channel = index > 0 && index <= static_cast<int>(channels.size()) ? channels[index - 1] : "";
    _listDirty = true;
}

void DebugConsole::SetSearch(const std::string& text) {
    _filter.search = text;
    _listDirty = true;
}

void DebugConsole::ClearLog() {
    Logs().Clear();
    _selected.clear();
    // Clearing raises no `Added`, so the list has to be marked here.
    _listDirty = true;
}

std::string DebugConsole::EntryText(const ConsoleEntry& entry) const {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    std::string text = settings.showTimestamp ? entry.timeText : "";
    // `Add` has cut the tag from the message, so with channels switched off it does not appear at
    // all. The format gets the tag as {0} and the message as {1}.
    if (settings.showLogChannel && !entry.channel.empty()) {
        text += Format(settings.fullChannelFormat, entry.channel, entry.message);
    } else {
        text += entry.message;
    }
    return text;
}

std::string DebugConsole::ShownText() const {
    std::string text;
    // Filters the log anew instead of using `_shown`, which may lag behind until the next rebuild.
    // Collapsed entries appear once, without their count.
    for (const ConsoleEntry& entry : SharedLog().Filtered(_filter)) text += EntryText(entry) + "\n";
    return text;
}

void DebugConsole::ShareAllLogs() {
    RaiseAll(state->hooks.shareAllLogs, ShownText());
}

void DebugConsole::ShareLogViaMail() {
    RaiseAll(state->hooks.shareViaMail, ShownText());
}

void DebugConsole::ShareSelected() {
    if (!_selected.empty()) RaiseAll(state->hooks.shareLog, _selected);
}

void DebugConsole::ShareLogFiles() {
    std::vector<std::string> files;
    // No folder is set until the start-up fills the hook, which ends in the same notice as an
    // empty folder.
    if (!state->hooks.logFolder.empty()) {
        for (const std::string& name : ListFiles(state->hooks.logFolder)) {
            files.push_back(state->hooks.logFolder + "/" + name);
        }
    }
    if (files.empty()) return ShowNotice("There are no log files yet: SHARE ALL writes one.");
    RaiseAll(state->hooks.shareFiles, files);
}

void DebugConsole::ShowNotice(std::string text) {
    notice->SetLiteralText(text);
    // An empty text hides the notice, so passing one is the way to dismiss it.
    notice->SetActive(!text.empty());
}

}  // namespace tandor
