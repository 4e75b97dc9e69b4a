#pragma once

namespace tandor {

/// The icon of an error popup. `Default` shows the error's.
enum class IconStates { Default, Error, Warning, Info };

}  // namespace tandor
