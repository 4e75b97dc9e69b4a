#pragma once

#include "platform/engine/objects/component.h"

// How a layout gives its screen one of the animator's appearing behaviours. Either lets go of the pointer as soon as
// the screen starts to go, so that what is on its way out takes no more taps.

namespace tandor {

/// Seconds each way.
inline constexpr float POP_SECONDS = 0.2f;
inline constexpr float RISE_SECONDS = 0.25f;
inline constexpr float SINK_SECONDS = 0.2f;

/// The screen fades in as its panel grows into place, and out as it shrinks a little, while the animator's flag "show"
/// is on and off. For popups.
void AddPopAppearing(Component& screen, Object& panel);

/// The screen fades in as its panel rises into place, and out as it sinks, on the animator's triggers "show" and
/// "hide". For overlays.
void AddRiseAppearing(Component& screen, Object& panel);

}  // namespace tandor
