#pragma once

#include "client/kit/basics.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A label in which `<sprite=0>` and `<sprite name=UI_TEX_GLIMS>` are the icon of the premium token.
ui::Node<ui::Label> TokenText(ui::Parent parent, const theme::TextLook& look);

}  // namespace tandor
