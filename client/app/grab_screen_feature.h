#pragma once

#include "platform/engine/render/renderer.h"

namespace tandor {

/// Lets the meshes of some layers sample the picture behind them: every camera copies its picture after the
/// transparent meshes, and then draws those layers on top.
struct GrabScreenFeature {
    /// The layer for meshes that bend what lies behind them.
    static constexpr int DISTORTION_LAYER = 30;

    struct Settings {
        /// The global texture property that holds the copy.
        std::string TextureName = "_GrabPassTransparent";
        std::uint32_t LayerMask = 1u << DISTORTION_LAYER;
    };

    Settings settings;

    /// Adds the two passes to the renderer for the rest of the run.
    void Create() const { gfx::Renderer::SetScreenGrab({settings.TextureName, settings.LayerMask}); }
};

}  // namespace tandor
