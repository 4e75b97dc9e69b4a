#pragma once

// Everything that a screen needs of the UI. A widget that paints itself includes drawing/painter.h as well.

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/pointer/pointer_area.h"
#include "platform/engine/ui/stage.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/radar_chart.h"
#include "platform/engine/ui/widgets/recycling_list.h"
#include "platform/engine/ui/widgets/scroll_view.h"
#include "platform/engine/ui/widgets/shape.h"
#include "platform/engine/ui/widgets/slider.h"
#include "platform/engine/ui/widgets/text_input.h"
#include "platform/engine/ui/widgets/toggle.h"
