#pragma once

#include <string>
#include <vector>

#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A button with a note beside it. The layout binds showing and hiding to its events.
class ButtonWithTooltip : public BasicButton {
public:
    enum class SideOfTooltip { Left, Up, Right, Down };

    struct Tooltip {
        SideOfTooltip side;
        Ref<Object> tooltipGO;
        Ref<ui::Label> text;
    };

    /// `tooltips` must hold one for this side.
    SideOfTooltip tooltipSide = SideOfTooltip::Left;
    std::vector<Tooltip> tooltips;
    std::string tooltipMessage;

    void OnShowTooltip() { Chosen().tooltipGO->SetActive(true); }
    void OnHideTooltip() { Chosen().tooltipGO->SetActive(false); }

protected:
    void OnStart() override;

private:
    const Tooltip& Chosen() const;
};

}  // namespace tandor
