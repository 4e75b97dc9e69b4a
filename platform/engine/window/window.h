#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace tandor {

namespace gfx {
class Picture;
}

/// Something that happened to the window, for the engine to act on.
enum class WindowNotice { Minimised, Restored, FocusGained, FocusLost, CloseRequested };

/// Pixels at each edge of the window that a notch or a rounded corner may hide.
struct SafeInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// The game's one window with its GL context. While none is open it still has a size and a clipboard, so that a
/// headless run behaves alike.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error`, with the reason, when there is no display or no OpenGL ES 3.0.
    static void Open(Kind kind, const std::string& title);
    static void Close();
    static bool IsOpen();
    static bool IsOnScreen();

    /// In pixels; 1280 by 720 at first.
    static int Width();
    static int Height();
    static Vec2 Size();
    static void Resize(int width, int height);

    static SafeInsets SafeArea();
    static void SetSafeArea(SafeInsets insets);

    /// The hotspot is in pixels from the picture's top left corner. An empty picture gives the system's arrow.
    static void SetCursor(const gfx::Picture& picture, Vec2 hotspot);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Shows or hides the on-screen keyboard of a device that has one.
    static void SetTextEntry(bool active);

    static void SetScreenMaySleep(bool maySleep);
    static void SetVerticalSync(bool enabled);

    /// Hands the system's input events to `Input`, and returns the others.
    static std::vector<WindowNotice> PumpEvents();
    static void Present();
};

}  // namespace tandor
