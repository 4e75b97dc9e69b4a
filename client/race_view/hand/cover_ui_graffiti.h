#pragma once

#include "platform/engine/ui/node.h"

namespace tandor {

namespace sim {
struct EventCoverUI;
}

/// Sprays graffiti over the HUD while a card effect covers the local player's view.
class CoverUIGraffiti : public Component {
public:
    Ref<Object> coverUI;

protected:
    void OnCreate() override;

private:
    void OnCoverUITriggered(const sim::EventCoverUI& event);
};

/// Adds the graffiti over all that `parent` holds so far. The pointer passes through it.
ui::Node<CoverUIGraffiti> AddCoverUIGraffiti(ui::Parent parent);

}  // namespace tandor
