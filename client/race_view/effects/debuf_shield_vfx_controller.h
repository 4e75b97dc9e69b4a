#pragma once

#include <vector>

#include "client/race_view/effects/vfx.h"
#include "simulation/model/events.h"

namespace tandor {

/// The look of one kind of debuff shield, and how many of that kind the racer holds.
class DebufShieldVFXComponent : public Component {
public:
    std::string ShieldId;
    int Stacks = 0;
    /// If set, it is replayed whenever a stack is used.
    Ref<Object> shieldReactionVFX;

    void React() const;
};

/// Shows a racer's debuff shields by kind, and uses up the oldest first.
class DebufShieldVFXController : public VFX {
public:
    std::vector<Ref<DebufShieldVFXComponent>> debufShieldVFXComponents;

    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override;
    void SetBotAttribute(const sim::EventBotDebuffShieldChanged& event);

protected:
    void OnStart() override;

private:
    /// Hides the kinds that have no stack left.
    void DeactivateShieldComponents();

    std::vector<Ref<DebufShieldVFXComponent>> _activeDebufShield;
};

}  // namespace tandor
