#include "platform/engine/ui/drawing/stage_renderer.h"

#include "platform/base/run_local.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/drawing/draw_list_renderer.h"
#include "platform/engine/ui/drawing/painter.h"
#include "platform/engine/ui/stage.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/window/window.h"

namespace tandor::ui {
namespace {

/// How far beyond its box a widget may draw and still be sure to show, in canvas units.
constexpr float OVERHANG = 200;

/// Turns the stage into triangles, leaving out whatever a full-screen backdrop hides.
class StageRenderer {
public:
    /// Tells whether the UI hides the whole screen.
    bool Prepare() {
        const std::vector<ShownBox> all = Stage::Shown();
        const auto cover = std::find_if(all.rbegin(), all.rend(), std::mem_fn(&ShownBox::HidesScreen));
        const bool isCovered = cover != all.rend();

        _list.Clear();
        Painter painter(_list, _glyphs, Stage::PixelsPerUnit());
        const auto first = isCovered ? cover.base() - 1 : all.begin();
        for (auto shown = first; shown != all.end(); ++shown) Paint(painter, *shown, isCovered && shown == first);
        return isCovered;
    }

    void Draw() { _renderer.Draw(_list, _glyphs, Window::Size()); }

private:
    static void Paint(Painter& painter, const ShownBox& shown, bool opaque) {
        if (shown.graphics.empty() || shown.alpha <= 0 || !shown.Bounds().Grown(OVERHANG).Overlaps(shown.clip)) return;
        for (Graphic* graphic : shown.graphics) {
            const Material material = shown.material.With(graphic->material);
            if (!graphic->IsEnabled() || graphic->alpha <= 0 || material.dissolve >= 1) continue;
            painter.Begin({shown.toCanvas, shown.clip, shown.alpha * graphic->alpha, material, opaque});
            Guarded([&] { graphic->Paint(painter, shown.size); });
        }
    }

    DrawList _list;
    GlyphAtlas _glyphs;
    DrawListRenderer _renderer;
};

RunLocal<StageRenderer> renderer;

}  // namespace

void InstallStageRenderer() {
    gfx::Renderer::SetOverlay({.coversScreen = [] { return renderer->Prepare(); }, .draw = [] { renderer->Draw(); }});
}

}  // namespace tandor::ui
