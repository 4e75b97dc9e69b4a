#pragma once

#include <vector>

#include "client/race_view/effects/reaction_icon_hud.h"
#include "client/race_view/hud/health/health_bar_animation_controller.h"
#include "client/race_view/hud/health/health_bar_debuff_icon.h"
#include "client/race_view/hud/health/selected_as_target.h"
#include "client/race_view/hud/health/shield_bar_ui.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

class RemoteRawImage;

/// One racer's position, name, mask, health, shield, armour and protections.
class HealthBarUI : public Component {
public:
    static constexpr float BARS_ANIM_DURATION = 0.5f;

    Ref<ui::Label> positionText;
    Ref<ui::Label> userNameText;
    Ref<RemoteRawImage> maskImage;
    /// Stands in until a mask is there, and for the AI.
    Ref<ui::Image> defaultMask;
    Ref<Object> maskNotLoaded;
    Ref<ui::Fillable> healthBarImage;
    Ref<ui::Label> healthValueText;
    /// A share of full health.
    float lowHealthThreshold = 0.2f;
    Color healthyColor;
    Color lowHealthColor;
    Ref<ShieldBarUI> shieldBarUI;
    Ref<ShieldBarUI> armorBarUI;
    /// Where the icons of protections go.
    Ref<Object> debuffIconsParent;
    Ref<ReactionIconHUD> healthBarReactionIcon;
    Ref<HealthBarAnimationController> animatorController;
    Ref<SelectedAsTarget> selectedAsTarget;
    Event<bool, sim::PlayerSlot> onSelectionStateChanged;

    /// The mask arrives later; the bar fills at once.
    void InitHealthBar(const std::string& playfabId, sim::PlayerSlot player, int position, bool isCurrentLocalUser,
                       bool isSpectator, float baseValue);

    void SetFillAmountBar(float currentHealth, float maxHealth, float totalHealths);
    void ModifyShield(float currentValue, float maxValue, float totalHealths);
    void ModifyArmor(float currentValue, float maxValue, float totalHealths);
    void ChangePosition(int newPosition);

    void AddDebuffIcon(sim::EEffectTypeBehavior effectType, ui::Sprite icon);
    void TryToRemoveDebuffIcon(sim::EEffectTypeBehavior effectType);
    void DisableManualTargetSelection();

private:
    void ShowRacer(const std::string& playfabId, bool isCurrentLocalUser);
    void ShowDefaultMask();
    Task<> LoadMask(std::string url);
    void SetOpponentMaskAndName(const std::string& playfabId);
    void ModifyHealthText(float newHealth);
    void TintHealth(Color color);
    bool IsProtected() const { return _hasShieldBar || _hasArmorBar; }

    std::vector<Ref<HealthBarDebuffIcon>> _debuffIcons;
    /// Where the number is counting to.
    float _currentTotalHealth = 0;
    Tween _totalHealthTweener;
    bool _hasShieldBar = false;
    bool _hasArmorBar = false;
};

void BuildLayout(HealthBarUI& bar, bool isLocalPlayer);

}  // namespace tandor
