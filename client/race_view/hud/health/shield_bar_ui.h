#pragma once

#include "client/screens/widgets/sliced_filled_tween_extension.h"

namespace tandor {

/// The shield's or the armour's fill of a health bar. It is hidden until the bar's animator shows it.
class ShieldBarUI : public Component {
public:
    Ref<ui::Fillable> shieldBar;

    void SetFillAmountBar(float currentShield, float maxShield) {
        SlicedFilledTweenExtension::DOFillAmount(shieldBar, maxShield > 0 ? currentShield / maxShield : 0, 0.5f)
            .Delay(0.15f);
    }

protected:
    void OnCreate() override {
        shieldBar->fillAmount = 0;
        SetActive(false);
    }
};

}  // namespace tandor
