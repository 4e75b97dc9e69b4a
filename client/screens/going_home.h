#pragma once

namespace tandor {

// The one way in which screens lead the player home, to the screen that the catalogue names as such. It needs no more
// of the screen manager than these two calls.

/// Goes back to home, or switches to it when it is not open.
void BackToHome();
/// Shows home in place of every screen that is open.
void SwitchToHome();

}  // namespace tandor
