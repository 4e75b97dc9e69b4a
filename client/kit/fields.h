#pragma once

#include <vector>

#include "client/kit/basics.h"

namespace tandor::kit {

/// An on/off switch, with its caption to the left if it has one.
Node<ui::Toggle> Switch(Parent parent, const std::string& caption = {});
/// A tick box, with its caption to the right.
Node<ui::Toggle> CheckBox(Parent parent, const std::string& caption = {});
Node<ui::Slider> Slider(Parent parent, Color fill = theme::Cyan);
Node<ui::TextInput> TextField(Parent parent, const std::string& placeholder, const std::string& icon = {});

/// A field that opens a list of options, of which one is chosen.
class DropdownList final : public ui::Control {
public:
    /// With the option's index.
    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, without notice.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Empty while there are no options.
    std::string SelectedText() const;

    void OnPointerClick(const ui::PointerEvent&) override;

protected:
    void OnDisable() override { Close(); }

private:
    void BuildList(Object& root);
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Object> _list;
};

Node<DropdownList> Dropdown(Parent parent, std::vector<std::string> options = {});

}  // namespace tandor::kit
