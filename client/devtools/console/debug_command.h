#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace tandor {

/// One value of a console command, which the console shows with its control and the preference store keeps as text.
struct CommandVariable {
    enum class Control { Slider, CheckBox, Dropdown };

    std::string field;
    Control control = Control::Slider;
    float minValue = 0, maxValue = 1;
    /// The drop-down's texts.
    std::vector<std::string> options;
    /// An enumeration is stored by its name, and its options are the names.
    bool isEnum = false;
    std::function<std::string()> get;
    /// False, and no change, for a text that is no value of the variable's type.
    std::function<bool(std::string_view)> set;
    std::function<void()> onChange;
};

/// A group of variables that the console's command tree shows under `name`, within its category.
class DebugCommand {
public:
    virtual ~DebugCommand() = default;

    std::string name;
    int order = 0;
    std::string description;
    /// The names of the enclosing categories, outermost first, joined with "."; empty at the top.
    std::string category;
    std::vector<CommandVariable> variables;

    /// The name that the command's stored values are kept under.
    virtual std::string FullClassName() const = 0;
    std::string StoreKey(const CommandVariable& variable) const { return FullClassName() + "_" + variable.field; }

    /// Applies the stored values and runs each one's change handler. A stored name that no enumerator has any more
    /// gives the first one; a value that cannot be read is left, though its handler still runs.
    void LoadStoredValues();
    /// As the console does when the user changes a variable: sets, stores and runs its handler. False for a text of
    /// the wrong type.
    bool Change(std::size_t index, std::string_view text);

protected:
    void AddSlider(std::string field, float& value, float minValue, float maxValue, std::function<void()> onChange);
    void AddCheckBox(std::string field, bool& value, std::function<void()> onChange);
    void AddChoice(std::string field, float& value, std::vector<float> choices, std::function<void()> onChange);

    template <DescribedEnum E>
    void AddEnum(std::string field, E& value, std::function<void()> onChange) {
        CommandVariable variable{.field = std::move(field), .control = CommandVariable::Control::Dropdown};
        for (const auto& entry : Enumerators<E>()) variable.options.emplace_back(entry.name);
        variable.isEnum = true;
        variable.get = [&value] { return std::string(EnumName(value)); };
        variable.set = [&value](std::string_view text) {
            const auto parsed = EnumFromName<E>(text);
            value = parsed.value_or(E{});
            return parsed.has_value();
        };
        variable.onChange = std::move(onChange);
        variables.push_back(std::move(variable));
    }
};

}  // namespace tandor
