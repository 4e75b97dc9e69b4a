/*
 * Builds the console's widgets from its data. RefreshList filters the log into _shown, which
 * FillRow and SelectShown then read by index, so a row's index holds only until the next refresh.
 * BuildSubView clears the sub-view and fills it for the last entry of _subViews, with either the
 * app information or a foldable tree for each command. Fold states live in Preferences, so a click
 * stores the new state and rebuilds the whole sub-view.
 */
#include <numeric>

#include "client/devtools/console/debug_console.h"
#include "client/kit/kit.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

constexpr float VARIABLE_HEIGHT = 72;

Color LevelColor(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Log: return theme::Text;
        case ConsoleLevel::Warning: return theme::Amber;
        default: return theme::Red;
    }
}

/// A colour of its own for each category, from its name.
Color CategoryColor(std::string_view name) {
    // The hash depends on the name alone, so a category keeps its colour across rebuilds: "A"
    // gives 7 * 31 + 65 = 282, and 282 % 5 picks index 2, Amber. The cast keeps bytes above 127
    // from being added as negative numbers where char is signed.
    const std::size_t hash = std::accumulate(name.begin(), name.end(), std::size_t{7}, [](std::size_t sum, char c) {
        return sum * 31 + static_cast<unsigned char>(c);
    });
    constexpr Color PALETTE[] = {theme::Cyan, theme::Pink, theme::Amber, theme::Green, theme::Violet};
    return PALETTE[hash % std::size(PALETTE)];
}

/// A variable's row: its name, then the control that changes it through the command.
void VariableRow(ui::Parent parent, DebugConsole& console, DebugCommand& command, std::size_t index, float indent) {
    CommandVariable& variable = command.variables[index];
    const auto row = kit::Row(parent, theme::Gap)
                         .Height(VARIABLE_HEIGHT)
                         .AlignItems(ui::Align::Center)
                         .Margin({indent, 0, 0, 0})
                         .Named(variable.field);
    kit::Text(row, variable.field, theme::Body).Width(320);
    // The handlers run after this call has returned, so they keep a pointer and an index.
    // Capturing `command` itself by value would change a copy. The command must outlive the row.
    DebugCommand* target = &command;
    switch (variable.control) {
        case CommandVariable::Control::Slider: {
            const auto slider = kit::Slider(row).Flex();
            slider->minValue = variable.minValue;
            slider->maxValue = variable.maxValue;
            // std::stof throws on text that does not start with a number, so a slider's variable
            // must yield numeric text.
            slider->SetValueWithoutNotify(std::stof(variable.get()));
            const auto value = kit::Text(row, variable.get(), theme::Caption).Width(100);
            slider.OnChange(console, [target, index, value](float chosen) {
                target->Change(index, Format("{0}", chosen));
                if (value) value->SetText(Format("{0:F2}", chosen));
            });
            // Reads the slider back, so the caption shows the value the control really holds. Only
            // the caption is cut to two decimals; the command gets the chosen value as it is.
            value->SetText(Format("{0:F2}", slider->Value()));
            break;
        }
        case CommandVariable::Control::CheckBox: {
            const auto box = kit::CheckBox(row);
            // The match is exact: any text but "True" leaves the box unticked.
            box->SetOnWithoutNotify(variable.get() == "True");
            box.OnChange(console, [target, index](bool on) { target->Change(index, on ? "True" : "False"); });
            break;
        }
        case CommandVariable::Control::Dropdown: {
            const auto dropdown = kit::Dropdown(row, variable.options).Width(360);
            const auto chosen = std::ranges::find(variable.options, variable.get());
            // A current value that is not among the options selects nothing here, and nothing is
            // written back to the command.
            if (chosen != variable.options.end()) {
                dropdown->SetValueWithoutNotify(static_cast<int>(chosen - variable.options.begin()));
            }
            // The command takes the option's text, so the position that the event passes is
            // ignored.
            dropdown->ValueChanged.Subscribe(
                console, [target, index, dropdown](int) { target->Change(index, dropdown->SelectedText()); });
            break;
        }
    }
}

}  // namespace

void DebugConsole::RefreshList() {
    _listDirty = false;
    std::string error;
    _shown = Logs().Filtered(_filter, &error);
    ShowNotice(error);
    logCount->SetText(Format("{0}", Logs().Count(ConsoleLevel::Log)));
    warningCount->SetText(Format("{0}", Logs().Count(ConsoleLevel::Warning)));
    errorCount->SetText(Format("{0}", Logs().Count(ConsoleLevel::Error)));

    std::vector<std::string> channels{"All channels"};
    channels.insert(channels.end(), Logs().Channels().begin(), Logs().Channels().end());
    // Options are replaced only when the channels changed; the selection is then restored from the
    // filter. The fixed first entry shifts channels by one: with Net and UI, a filter on UI
    // selects 2.
    if (channels != channelFilter->Options()) {
        const std::string current = _filter.channel;
        channelFilter->SetOptions(channels);
        const auto at = std::ranges::find(channels, current);
        if (!current.empty() && at != channels.end()) {
            channelFilter->SetValueWithoutNotify(static_cast<int>(at - channels.begin()));
        }
    }
    // Comes after _shown is replaced, because FillRow looks entries up there and `at` throws for
    // an index past its end.
    rows->SetCount(static_cast<int>(_shown.size()));
}

void DebugConsole::FillRow(int index, Object& object) {
    const auto row = object.Get<DebugConsoleRow>();
    const ConsoleEntry& entry = _shown.at(index);
    row->console = this;
    row->index = index;
    row->background->color = DebugSystemSetting::Get().GetCellColor(index);
    row->text->color = LevelColor(entry.level);
    // One line a row; the whole text shows when the row is chosen.
    std::string line = EntryText(entry);
    std::ranges::replace(line, '\n', ' ');
    row->text->SetLiteralText(line);
    row->count->SetText(Format("{0}", entry.count));
    // Set both ways, so a row filled again for another entry does not keep the old state.
    row->count->GetObject().SetActive(entry.count > 1);
}

void DebugConsole::SelectShown(int index) {
    // An index from before a refresh may lie past a list that has since become shorter; such a
    // choice is ignored.
    if (index < 0 || index >= static_cast<int>(_shown.size())) return;
    _selected = EntryText(_shown[index]);
    detail->SetLiteralText(_selected);
    detailPanel->SetActive(true);
}

void DebugConsole::BuildSubView() {
    for (const Ref<Object>& child : subViewContent->GetObject().Children()) child->Destroy();
    // At least one view must be open, since back() on an empty list is undefined.
    const std::string& view = _subViews.back();
    if (view == INSPECTOR_VIEW) return BuildAppInformation();

    subViewTitle->SetText(view == COMMAND_VIEW ? "COMMANDS" : "SETTINGS");
    const std::vector<DebugCommand*> commands = Commands(view);
    if (commands.empty()) kit::EmptyNotice(subViewContent, "No commands here yet.");
    for (DebugCommand* command : commands) BuildCommandTree(view, *command);
}

void DebugConsole::BuildAppInformation() {
    subViewTitle->SetText("APP INFORMATION");
    const Hooks& hooks = TheHooks();
    const auto reading = [](const std::vector<std::function<float()>>& requests) {
        float mib = 0;
        // Every request runs, but the last one gives the reading: results of 10 and 12 show 12.0
        // MiB, and no requests show 0.0 MiB.
        for (const auto& request : requests) mib = request();
        return Format("{0:F1} MiB", mib);
    };
    const std::pair<const char*, std::string> lines[] = {
        {"Version code", hooks.appVersionCode},
        {"Bundle identifier", hooks.appBundleIdentifier},
        {"Allocated memory", reading(hooks.allocatedMemory)},
        {"Reserved memory", reading(hooks.reservedMemory)},
        {"Managed memory", reading(hooks.managedMemory)},
        {"Log files", hooks.logFolder},
    };
    for (const auto& [label, value] : lines) {
        const auto row = kit::Row(subViewContent, theme::Gap).Height(VARIABLE_HEIGHT).AlignItems(ui::Align::Center);
        kit::Text(row, label, theme::Caption).Width(320);
        kit::Text(row, theme::Body).Flex()->SetLiteralText(value);
    }
    kit::SecondaryButton(subViewContent, "SHARE LOG FILES").OnClick(*this, &DebugConsole::ShareLogFiles);
}

void DebugConsole::BuildCommandTree(const std::string& view, DebugCommand& command) {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    // The categories that enclose the command, outermost first, then the command itself.
    std::vector<std::string> path =
        command.category.empty() ? std::vector<std::string>{} : Split(command.category, '.');
    path.push_back(command.name);
    bool expanded = true;
    std::string joined;
    // A folded level still gets its header, so that it can be opened again, and then ends the
    // loop.
    for (std::size_t level = 0; level < path.size() && expanded; ++level) {
        joined += (level ? "." : "") + path[level];
        const std::string key = ExpandedKey(view, joined);
        // A level never touched counts as open.
        expanded = Preferences::GetInt(key, 1) != 0;
        const auto header = kit::Row(subViewContent, theme::SmallGap)
                                .Height(VARIABLE_HEIGHT)
                                .AlignItems(ui::Align::Center)
                                .Margin({settings.GetTreeViewOffsetByLevel(static_cast<int>(level)), 0, 0, 0});
        const Color color = settings.useCategoryColor ? CategoryColor(path[level]) : theme::Text;
        kit::Button(header, theme::Plain, Format("{0} {1}", expanded ? "-" : "+", path[level]))
            .Named(joined)
            .OnClick(*this,
                     [this, key, expanded] {
                         Preferences::SetInt(key, expanded ? 0 : 1);
                         BuildSubView();
                     })
            ->GetObject()
            .GetInChildren<ui::Label>()
            ->color = color;
        if (level + 1 == path.size() && !command.description.empty()) {
            kit::Text(header, command.description, theme::Small).Flex();
        }
    }
    if (!expanded) return;
    // Variables sit one step deeper than their command: with an offset of 60 and three levels, the
    // command is at 120 and its variables at 180.
    const float indent = settings.GetTreeViewOffsetByLevel(static_cast<int>(path.size()));
    for (std::size_t i = 0; i < command.variables.size(); ++i) VariableRow(subViewContent, *this, command, i, indent);
}

}  // namespace tandor
