#pragma once

#include <functional>

#include "platform/engine/render/picture.h"

namespace tandor::gfx {

/// What is drawn over the 3D picture: the UI.
struct Overlay {
    /// Asked once a frame, before anything is drawn. True skips the cameras that draw to the screen.
    std::function<bool()> coversScreen;
    /// Called with the screen bound, the viewport set, and depth test, culling, scissor and blending off.
    std::function<void()> draw;
};

/// Draws a frame: the cameras, then post-processing, then the overlay.
class Renderer {
public:
    static void SetOverlay(Overlay overlay);

    /// Draws and shows the frame; without a window it does nothing. The engine calls it.
    static void DrawFrame();

    /// Draws the frame as it stands and reads it back. Throws `std::logic_error` without a window.
    static Picture Screenshot();

    /// Of the last frame drawn.
    static int DrawCalls();

    /// Waits until the graphics card has done all it was given, for measuring.
    static void Finish();
};

}  // namespace tandor::gfx
