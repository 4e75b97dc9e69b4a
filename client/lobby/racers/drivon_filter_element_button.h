#pragma once

#include "client/kit/theme.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Narrows the list of racers to one type or faction, and says how many that leaves.
class DrivonFilterElementButton : public BasicButton {
public:
    Event<const std::string&> FilterSelected;

    /// "All", or the name of a type or of a faction.
    std::string filterType;
    Color _colorWhite = theme::Text, _colorMagenta = theme::Pink, _colorGray = theme::Muted, _colorDark = theme::Night;
    Ref<ui::Label> _text, _number;
    Ref<ui::Graphic> _circle;
    Ref<Object> _Selector;

    const std::string& FilterType() const { return filterType; }
    /// A filter that would leave nothing cannot be pressed.
    void SetFilter(int count);
    void ToggleSelection(bool isSelected);
    void OnSelected() { FilterSelected.Raise(filterType); }
};

}  // namespace tandor
