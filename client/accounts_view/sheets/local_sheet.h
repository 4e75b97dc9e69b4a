#pragma once

#include "client/kit/pages.h"

namespace tandor {

/// The dialog of a local kit. A label marks it as a stand-in, and `note` says what that means for the player.
kit::DialogBody LocalSheet(ui::Parent parent, std::string title, std::string note, float width = 880);

}  // namespace tandor
