#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/render/picture.h"

namespace tandor::gfx {

/// What is drawn over the 3D picture: the UI.
struct Overlay {
    /// Asked once a frame, before anything is drawn. True skips the cameras that draw to the screen.
    std::function<bool()> coversScreen;
    /// Called with the screen bound, the viewport set, and depth test, culling, scissor and blending off.
    std::function<void()> draw;
};

/// `Low` draws 3D at 540 rows at most, without post-processing. `Medium` adds bloom and smooths edges afterwards;
/// `High` samples each pixel four times instead.
enum class Quality { Low, Medium, High };

/// Has the meshes on some layers drawn last, when the picture so far is the global texture property of this name.
/// A shading reads it at `gl_FragCoord.xy / uPixels`. No copy is made while no such mesh is in sight.
struct ScreenGrab {
    std::string textureName;
    std::uint32_t layers = 0;
};

/// Draws a frame: the cameras, then post-processing, then the overlay.
class Renderer {
public:
    static void SetOverlay(Overlay overlay);

    static Quality GetQuality();
    /// Throws `std::out_of_range` for a value that is no level.
    static void SetQuality(Quality quality);

    static const ScreenGrab& GetScreenGrab();
    static void SetScreenGrab(ScreenGrab grab);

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
