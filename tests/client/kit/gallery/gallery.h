#pragma once

#include "client/kit/kit.h"

// Pages that are built from the kit alone, to judge its finish and its cost.

namespace tandor::test {

/// Gives its main button.
Ref<ui::Button> BuildCityPage(ui::Parent root);
void BuildCardsPage(ui::Parent root);
void BuildControlsPage(ui::Parent root);
void BuildDialog(ui::Parent root);

}  // namespace tandor::test
