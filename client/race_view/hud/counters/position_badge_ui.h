#pragma once

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows a position in the race as an ordinal, such as "2ND".
class PositionBadgeUI : public Component {
public:
    Ref<ui::Label> positionText;

    void InitPlayerPosition(int position);
    /// The leader is 1. Anything lower shows nothing.
    void SetPosition(int newPosition);

private:
    int _currentPosition = -1;
};

void BuildLayout(PositionBadgeUI& badge);

}  // namespace tandor
