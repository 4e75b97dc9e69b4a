#pragma once

#include <vector>

#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// The row of hit markers on the faction card. Empty, it shows how many hits a stun takes.
class BoffHitsUIHandler_Cards : public Component {
public:
    /// In the order in which they fill.
    std::vector<Ref<ui::Shape>> boffHits;

protected:
    void OnCreate() override {
        _stunHitsUIManager = GetObject().Get<BoffStunHitsUIManager>();
        _stunHitsUIManager->OnToggleImages.Subscribe(*this, &BoffHitsUIHandler_Cards::OnToggleImages);
    }

private:
    void OnToggleImages(bool shown, int hitAmount) {
        for (int i = 0; i < std::ssize(boffHits); ++i) {
            const bool isFull = shown && i < hitAmount;
            boffHits[i]->color = isFull ? _stunHitsUIManager->fullBackground : _stunHitsUIManager->emptyBackground;
            boffHits[i]->border.color = isFull ? _stunHitsUIManager->fullBorder : _stunHitsUIManager->emptyBorder;
        }
    }

    Ref<BoffStunHitsUIManager> _stunHitsUIManager;
};

}  // namespace tandor
