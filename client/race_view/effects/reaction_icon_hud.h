#pragma once

#include <set>

#include "platform/engine/ui/widgets/image.h"
#include "simulation/model/enums.h"

namespace tandor {

/// The icon on a health bar that shows while any of its racer's reactions is armed.
class ReactionIconHUD : public Component {
public:
    Ref<ui::Image> reactIcon;

    /// Later reactions keep the first one's icon.
    void Activate(ui::Sprite icon, sim::EEffectTypeBehavior type) {
        _reactions.insert(type);
        if (_reactions.size() != 1) return;
        reactIcon->sprite = std::move(icon);
        SetActive(true);
    }

    void Deactivate(sim::EEffectTypeBehavior type) {
        _reactions.erase(type);
        if (_reactions.empty()) SetActive(false);
    }

    void ForceDeactivate() {
        _reactions.clear();
        SetActive(false);
    }

protected:
    void OnCreate() override { ForceDeactivate(); }

private:
    std::set<sim::EEffectTypeBehavior> _reactions;
};

}  // namespace tandor
