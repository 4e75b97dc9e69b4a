/*
 * Binds a command's fields to text, so that the console can show, change and store them without
 * knowing their types. The Add methods build a variable whose `get` and `set` hold a reference to
 * the caller's field, which must therefore outlive the variable. `LoadStoredValues` brings text
 * from the preferences into the fields, and `Change` takes the user's text the other way; both
 * then run the variable's change handler.
 */
#include "client/devtools/console/debug_command.h"

#include <charconv>

#include "platform/base/log.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

bool ParseFloat(std::string_view text, float& value) {
    float parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: "1.5x", " 1" and an empty text all fail, and `value` keeps
    // what it had.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

std::string FloatText(float value) {
    return Format("{0}", value);
}

void RunHandler(const CommandVariable& variable) {
    // A variable may have no handler, and calling an empty `std::function` would throw.
    if (variable.onChange) Guarded(variable.onChange);
}

}  // namespace

void DebugCommand::LoadStoredValues() {
    for (CommandVariable& variable : variables) {
        const std::string key = StoreKey(variable);
        // Without a stored value the field keeps its default, and the handler does not run.
        if (!Preferences::HasKey(key)) continue;
        const std::string stored = Preferences::GetString(key);
        // `set` runs for every variable; only the warning is limited to enumerations, whose `set`
        // has by then put the default in place.
        if (!variable.set(stored) && variable.isEnum) {
            Log::Warning("The enum value [{0}] is not exist anymore, set it to default (0)", stored);
        }
        RunHandler(variable);
    }
}

bool DebugCommand::Change(std::size_t index, std::string_view text) {
    // `at` throws for an index out of range.
    CommandVariable& variable = variables.at(index);
    if (!variable.set(text)) return false;
    // Stores what `get` makes of the new value, not the text as typed, so the preferences hold the
    // variable's own spelling. The value is stored before the handler runs.
    Preferences::SetString(StoreKey(variable), variable.get());
    RunHandler(variable);
    return true;
}

void DebugCommand::AddSlider(std::string field, float& value, float minValue, float maxValue,
                             std::function<void()> onChange) {
    variables.push_back({.field = std::move(field),
                         .control = CommandVariable::Control::Slider,
                         .minValue = minValue,
                         .maxValue = maxValue,
                         .get = [&value] { return FloatText(value); },
                         .set = [&value](std::string_view text) { return ParseFloat(text, value); },
                         .onChange = std::move(onChange)});
}

void DebugCommand::AddCheckBox(std::string field, bool& value, std::function<void()> onChange) {
    variables.push_back({.field = std::move(field),
                         .control = CommandVariable::Control::CheckBox,
                         .get = [&value] { return std::string(value ? "True" : "False"); },
                         .set =
                             [&value](std::string_view text) {
                                 // The spelling is exact, matching what `get` writes: "true" or
                                 // "1" is refused.
                                 if (text != "True" && text != "False") return false;
                                 value = text == "True";
                                 return true;
                             },
                         .onChange = std::move(onChange)});
}

void DebugCommand::AddChoice(std::string field, float& value, std::vector<float> choices,
                             std::function<void()> onChange) {
    CommandVariable variable{.field = std::move(field), .control = CommandVariable::Control::Dropdown};
    // The options and `get` share `FloatText`, so the current value's text equals its option's
    // text whenever it is one of the choices.
    for (const float choice : choices) variable.options.push_back(FloatText(choice));
    variable.get = [&value] { return FloatText(value); };
    variable.set = [&value](std::string_view text) { return ParseFloat(text, value); };
    variable.onChange = std::move(onChange);
    variables.push_back(std::move(variable));
}

}  // namespace tandor
