#pragma once

// The shared widgets that every layout is composed from; docs/ui.md shows how.

#include "client/kit/basics.h"
#include "client/kit/buttons.h"
#include "client/kit/fields.h"
#include "client/kit/lists.h"
#include "client/kit/pages.h"

namespace tandor {

namespace Anchor = ui::Anchor;
using ui::Align;
using ui::Edge;

}  // namespace tandor
