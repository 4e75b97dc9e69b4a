/*
 * Repaints a row of two-part markers whenever the BoffStunHitsUIManager on the same object
 * announces a hit count. The handler looks that manager up once and keeps the reference, but takes
 * the four colours from it at each repaint, so a colour changed there shows from the next
 * announcement on.
 */
#pragma once

#include <vector>

#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

/// One marker above a racer's head.
struct BoffHitBot {
    Ref<gfx::MeshRenderer> background;
    Ref<gfx::MeshRenderer> border;

    void Toggle(bool shown) const {
        background->SetEnabled(shown);
        border->SetEnabled(shown);
    }

    void SetColors(Color backgroundColor, Color borderColor) const {
        background->OwnMaterial().Set("_Color", backgroundColor);
        border->OwnMaterial().Set("_Color", borderColor);
    }
};

/// Fills the row of markers above a racer's head; hits beyond its last marker add nothing.
class BoffHitsUIHandler_Bot : public Component {
public:
    std::vector<BoffHitBot> boffHits;

    void OnToggleImages(bool shown, int hitAmount) const {
        const BoffStunHitsUIManager& colors = *_stunHitsUIManager;
        for (int index = 0; const BoffHitBot& marker : boffHits) {
            // The index counts from zero, so with three markers and a hitAmount of 2 the first two
            // are full and the third is empty. Hidden markers are coloured too.
            const bool full = index++ < hitAmount;
            marker.Toggle(shown);
            marker.SetColors(full ? colors.fullBackground : colors.emptyBackground,
                             full ? colors.fullBorder : colors.emptyBorder);
        }
    }

protected:
    void OnCreate() override {
        _stunHitsUIManager = GetObject().Get<BoffStunHitsUIManager>();
        _stunHitsUIManager->OnToggleImages.Subscribe(*this, &BoffHitsUIHandler_Bot::OnToggleImages);
        OnToggleImages(false, 0);
    }

private:
    Ref<BoffStunHitsUIManager> _stunHitsUIManager;
};

}  // namespace tandor
