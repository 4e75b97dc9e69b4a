#pragma once

#include "platform/engine/ui/widgets/image.h"
#include "simulation/model/enums.h"

namespace tandor {

/// The icon of one protection on a health bar.
class HealthBarDebuffIcon : public Component {
public:
    Ref<ui::Image> iconImage;

    sim::EEffectTypeBehavior EffectType() const { return _effectType; }
    bool IsShown() const { return GetObject().IsActiveSelf(); }

    void Enable(ui::Sprite sprite, sim::EEffectTypeBehavior effectType) {
        _effectType = effectType;
        iconImage->sprite = std::move(sprite);
        SetActive(true);
    }

    void Disable() { SetActive(false); }

private:
    sim::EEffectTypeBehavior _effectType{};
};

/// A hidden one.
Ref<HealthBarDebuffIcon> AddDebuffIconTo(Object& row);

}  // namespace tandor
