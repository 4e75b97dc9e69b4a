#pragma once

#include <vector>

#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// One marker on the faction card. Its background and border may be one shape, whose fill and outline they colour.
struct BoffHit {
    Ref<ui::Shape> background;
    Ref<ui::Shape> border;

    BoffHit(Ref<ui::Shape> background, Ref<ui::Shape> border)
        : background(std::move(background)), border(std::move(border)) {}
    BoffHit(const BoffHit&) = default;
    BoffHit& operator=(const BoffHit&) = default;
    virtual ~BoffHit() = default;

    virtual void SetColors(Color backgroundColor, Color borderColor) const {
        background->color = backgroundColor;
        border->border.color = borderColor;
    }
};

/// The row of hit markers on the faction card. Empty, it shows how many hits a stun takes.
class BoffHitsUIHandler_Cards : public Component {
public:
    /// In the order in which they fill.
    std::vector<BoffHit> boffHits;

protected:
    void OnCreate() override {
        _stunHitsUIManager = GetObject().Get<BoffStunHitsUIManager>();
        _stunHitsUIManager->OnToggleImages.Subscribe(*this, &BoffHitsUIHandler_Cards::OnToggleImages);
    }

private:
    void OnToggleImages(bool shown, int hitAmount) {
        const BoffStunHitsUIManager& colors = *_stunHitsUIManager;
        for (int index = 0; const BoffHit& marker : boffHits) {
            const bool full = shown && index++ < hitAmount;
            marker.SetColors(full ? colors.fullBackground : colors.emptyBackground,
                             full ? colors.fullBorder : colors.emptyBorder);
        }
    }

    Ref<BoffStunHitsUIManager> _stunHitsUIManager;
};

}  // namespace tandor
