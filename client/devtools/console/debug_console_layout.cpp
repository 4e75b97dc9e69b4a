/*
 * Builds the console's whole interface in code and hands its parts to the `DebugConsole`, whose
 * methods then work on them. `BuildLayout` lays down the canvas, the floating button, the window
 * inside the safe area and, last, the frame rate bar over it. The window's panel holds the header
 * and three views: the log, the feedback page and the sub-view area. Controls call back into the
 * console's public methods and keep no state of the console here. The window gets no place or size
 * in this code; `ApplyWindowSize` sets them.
 */
#include "client/devtools/console/debug_console.h"
#include "client/devtools/console/frame_rate_text.h"
#include "client/devtools/console/safe_area_fitter.h"
#include "client/kit/kit.h"

namespace tandor {
namespace {

/// Above every screen and popup.
constexpr int CONSOLE_ORDER = 1000;
// Handed to the recycling list as the height of each row, so a row's text has to fit into it on
// one line.
constexpr float ROW_HEIGHT = 52;
/// The frame rate's text and the gap above it.
constexpr float FRAME_RATE_BAR_HEIGHT = 56;
/// Past the console's title.
constexpr float FRAME_RATE_LEFT = 320;

// Makes an empty row only. Rows are reused for different entries, so the content comes from
// `DebugConsole::FillRow`, and nothing that belongs to one entry should be set here.
void BuildRow(Object& object) {
    const auto row = ui::Edit(object).With<DebugConsoleRow>();
    row->background = ui::Edit(object).With<ui::Shape>();
    const auto line = kit::Row(object, theme::SmallGap).AlignItems(ui::Align::Center).Pad({theme::Gap, 0});
    row->text = kit::Text(line, theme::Small.OneLine()).Flex();
    // A long message ends in an ellipsis; its whole text is shown in the detail panel once the row
    // is selected.
    row->text->style.overflow = TextOverflow::Ellipsis;
    row->count = kit::Badge(line, "2", theme::Line, 36);
}

/// A level's filter: its toggle and its count.
Ref<ui::Toggle> LevelToggle(ui::Parent bar, DebugConsole& console, ConsoleLevel level, const char* name,
                            Ref<ui::Label>& count) {
    const auto toggle = kit::Chip(bar, name).Named(name).OnChange(
        console, [&console, level](bool on) { console.SetLevelShown(level, on); });
    // Without notice, because `SetLevelShown` would otherwise store "shown" over the user's saved
    // choice. `OnCreate` puts the stored state on the toggle.
    toggle->SetOnWithoutNotify(true);
    // The label goes back through the reference, so that the console can keep it beside the
    // toggle.
    count = kit::Text(bar, "0", theme::Caption);
    return toggle;
}

void BuildLogView(DebugConsole& console, ui::Parent parent) {
    const auto view = kit::Column(parent, theme::SmallGap).Flex().Named("LogView");
    console.logView = view.GetObject();

    const auto filters = kit::Row(view, theme::SmallGap).AlignItems(ui::Align::Center);
    // Each call fills two of the console's members: the toggle it returns and the count label it
    // gets by reference.
    console.logToggle = LevelToggle(filters, console, ConsoleLevel::Log, "Log", console.logCount);
    console.warningToggle = LevelToggle(filters, console, ConsoleLevel::Warning, "Warning", console.warningCount);
    console.errorToggle = LevelToggle(filters, console, ConsoleLevel::Error, "Error", console.errorCount);
    console.collapseToggle =
        kit::Chip(filters, "Collapse").Named("Collapse").OnChange(console, &DebugConsole::SetCollapse);
    // The first option must stay the one for all channels, because `SetChannel` reads index 0 as
    // no channel filter and takes the others from `Channels()`, one place further down.
    console.channelFilter = kit::Dropdown(filters, {"All channels"}).Width(340).Named("Channel");
    console.channelFilter->ValueChanged.Subscribe(console, &DebugConsole::SetChannel);
    console.searchInput = kit::TextField(filters, "Search", "magnify").Flex().Named("Search");
    console.searchInput->ValueChanged.Subscribe(console,
                                                [&console](const std::string& text) { console.SetSearch(text); });

    console.notice = kit::Text(view, theme::Small.In(theme::Amber)).Named("Notice");
    // Hidden until `ShowNotice` gets a text, so it starts out in step with its empty label.
    console.notice->SetActive(false);

    console.logList = kit::ScrollList(view, 0).Named("Entries");
    // `BuildRow` makes the rows, and the `FillRow` event then asks the console to fill one for a
    // given index.
    console.rows = kit::Recycle(console.logList, ROW_HEIGHT, BuildRow);
    console.rows->FillRow.Subscribe(console, &DebugConsole::FillRow);

    const auto detail = kit::Panel(view, theme::Sunken).AsRow(theme::Gap).Named("Detail");
    console.detailPanel = detail.GetObject();
    console.detail = kit::Text(detail, theme::Small).Flex();
    kit::SecondaryButton(detail, "SHARE").OnClick(console, &DebugConsole::ShareSelected);
    // Nothing is selected at first. `ShareSelected` does nothing while the selection is empty.
    console.detailPanel->SetActive(false);

    const auto actions = kit::ButtonRow(view);
    kit::SecondaryButton(actions, "CLEAR").OnClick(console, &DebugConsole::ClearLog);
    kit::SecondaryButton(actions, "SHARE ALL").OnClick(console, &DebugConsole::ShareAllLogs);
    // The setting is read once, while building: switching it later neither adds nor removes the
    // button.
    if (DebugSystemSetting::Get().useShareLogViaMail) {
        kit::SecondaryButton(actions, "MAIL").OnClick(console, &DebugConsole::ShareLogViaMail);
    }
}

void BuildBugReportView(DebugConsole& console, ui::Parent parent) {
    const auto view = kit::Column(parent, theme::LargeGap).Flex().Named("BugReportView");
    console.bugReportView = view.GetObject();
    // The button needs a component to call, so the view's own object carries one. It passes the
    // press to the static `GiveFeedbacks`, and so to the hooks, without needing this console.
    const auto report = view.With<BugReportView>();
    // This spacer and the one at the end share the free height, which keeps the text and the
    // button in the middle.
    kit::Spacer(view);
    kit::Text(view, "Something went wrong?", theme::Title.Centered());
    kit::Text(view, "Tell us what happened, and we will look into it.", theme::Body.Centered());
    kit::PrimaryButton(view, "GIVE FEEDBACK").AlignSelf(ui::Align::Center).OnClick(report, &BugReportView::OnFeedbacks);
    kit::Spacer(view);
}

void BuildSubViewArea(DebugConsole& console, ui::Parent parent) {
    const auto area = kit::Column(parent, theme::SmallGap).Flex().Named("SubView");
    console.subViewArea = area.GetObject();
    const auto header = kit::Row(area, theme::Gap).AlignItems(ui::Align::Center);
    // Goes back one sub-view at a time; from the first one it returns to the view that the role
    // allows.
    kit::SecondaryButton(header, "BACK").Named("SubViewBack").OnClick(console, &DebugConsole::PopSubView);
    console.subViewTitle = kit::Text(header, "", theme::Heading).Flex();
    const auto list = kit::ScrollList(area, 0);
    // The items box inside the scroll list, not the list itself, is where a sub-view's content
    // goes.
    console.subViewContent = list->Items();
    // `PushSubView` shows the area, through `ApplyRoleViews`.
    console.subViewArea->SetActive(false);
}

}  // namespace

void BuildLayout(DebugConsole& console) {
    console.GetObject().Add<ui::Canvas>(CONSOLE_ORDER);

    console.logButton = kit::IconButton(console, "bug", theme::Secondary)
                            .At(Anchor::Left, {theme::Gap, 0})
                            .Size(theme::TouchSize, theme::TouchSize)
                            .Named("DebugLogButton")
                            .OnClick(console, &DebugConsole::ToggleWindow);

    const auto safeArea = ui::AddBox(console, "SafeArea");
    safeArea.With<SafeAreaFitter>()->panel = safeArea;
    // As a child of the safe area's box, the window has its anchors measured within that box: even
    // a window of full size keeps clear of notches.
    const auto window = ui::AddBox(safeArea, "DebugConsoleWindow");
    console.window = window;
    const auto panel =
        kit::Surface(window, {.color = theme::Night, .radius = theme::Radius, .border = {theme::Line, 2}})
            .Fill()
            .AsColumn(theme::Gap)
            .Pad(theme::Gap);
    const auto header = kit::Row(panel, theme::SmallGap).AlignItems(ui::Align::Center);
    kit::Text(header, "CONSOLE", theme::Heading).Flex();
    kit::SecondaryButton(header, "COMMANDS").OnClick(console, &DebugConsole::OpenCommands);
    kit::SecondaryButton(header, "SETTINGS").OnClick(console, &DebugConsole::OpenSettings);
    kit::SecondaryButton(header, "INFO").OnClick(console, &DebugConsole::OpenInspector);
    // The header is visible only while the window is open, so toggling from here can only close
    // it.
    kit::IconButton(header, "close").Named("CloseConsole").OnClick(console, &DebugConsole::ToggleWindow);

    // All three views are built into the same column and stretch to fill it, so only one may be
    // active at a time; `ApplyRoleViews` sees to that.
    BuildLogView(console, panel);
    BuildBugReportView(console, panel);
    BuildSubViewArea(console, panel);

    // Over the window, which it stays readable on, between the title and the header's buttons. It sits at the foot of
    // a bar that grows over a notch at the top.
    const auto frameRateBar = ui::AddBox(console, "FrameRateBar").Dock(Edge::Top, FRAME_RATE_BAR_HEIGHT);
    const auto fitter = frameRateBar.With<SafeAreaFitter>();
    fitter->changeType = SafeAreaFitter::ChangeType::Size;
    fitter->anchor = SafeAreaFitter::SafeAnchor::Top;
    fitter->panel = frameRateBar;
    // Anchored to the bar's foot, so the text moves down as the bar grows. The left offset clears
    // the title of a window that starts at the left edge.
    const auto fps =
        kit::Text(frameRateBar, theme::Strong).At(Anchor::BottomLeft, {FRAME_RATE_LEFT, 0}).Named("FrameRate");
    fps->GetObject().Add<FrameRateText>()->text = fps;
}

}  // namespace tandor
