#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/layout/layout.h"
#include "platform/engine/ui/widgets/shape.h"
#include "simulation/model/events.h"

namespace tandor {

/// Makes a health bar flinch at a hit, and tells its animator of the racer's shield and armour.
class HealthBarAnimationController : public Component {
public:
    float hitAnimationDuration = 0.5f;
    Color hitHealthBarBGColor;
    Color hitHealthBarBorderColor;
    float hitLayoutElementSeparation = 0;
    /// It is scaled, and its fill and border are recoloured.
    Ref<ui::Shape> healthBarBG;
    Ref<ui::Stack> layoutElement;

    void Initialize(sim::PlayerSlot player);

private:
    /// What a hit changes.
    struct Look {
        Color background;
        Color border;
        float spacing = 0;
    };

    void HealthChanged(const sim::EventBotHealthChanged& event);
    void ShieldChanged(const sim::EventBotShieldChanged& event);
    void ArmorChanged(const sim::EventTekArmorChanged& event);
    void PlayHit();
    void Recover();
    void Fire(std::string_view trigger);

    sim::PlayerSlot _playerRef;
    Ref<Animator> _animator;
    Look _base;
    bool _hasShield = false;
    bool _hasArmor = false;
    sim::Fixed _lastTotalHealth;
};

}  // namespace tandor
