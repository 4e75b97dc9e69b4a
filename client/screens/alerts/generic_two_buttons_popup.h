#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// A dialog with two buttons that do nothing by themselves.
class GenericTwoButtonsPopup : public UIScreen<> {
public:
    void OnLeftButtonPressed() {}
    void OnRightButtonPressed() {}
};

void BuildLayout(GenericTwoButtonsPopup& popup);

}  // namespace tandor
